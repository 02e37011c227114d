// Feeds arbitrary text to the settings readers as a settings file's JSON: every record kind
// must either be read or refused with a settings error naming the file, never crash or throw
// anything else; and whatever is read must write back to JSON that reads again to the same
// record, so no field can be taken in a form the writer cannot give back.
#include <cstddef>
#include <cstdint>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/Currency/CurrencySystemParameters.h"
#include "commons/Levels/LevelSystemParameters.h"
#include "commons/support/SupportSystemParametersReader.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/serialization/JsonFieldWriter.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/PlatformServices.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"
#include "game/Infrastructure/Timers/TimerSystemParameters.h"
#include "game/Init/GameSupportSystems.h"
#include "game/Init/SceneController.h"

namespace {

// Parses the input once as JSON and offers the same document to several record types, each under
// both missing-field policies. ReadAndRoundTrip carries the main check: read the document, write
// the record, read that back, write again, and compare the two written documents. The small types
// declared here widen the range of field kinds beyond what the real settings records happen to
// use. The support table comes last and is only read, with no round trip. A refusal that names the
// source is a normal outcome; a broken rule goes to Broken, which ends the process.
enum class Shade { Light, Dark };

}  // namespace

// A specialization of an engine template has to be declared in a namespace that encloses engine,
// so the unnamed namespace is closed before it and reopened after.
template <>
struct engine::EnumNames<Shade> {
    static constexpr std::array<std::pair<Shade, std::string_view>, 2> values{
        {{Shade::Light, "Light"}, {Shade::Dark, "Dark"}}};
};

namespace {

struct Inner {
    std::int64_t wide = 0;
    std::uint8_t small = 0;
    std::optional<std::string> note;
    engine::Vector2Int cell;

    // The visitor receives each name with a reference to its field. A field missing from this list
    // would not be read, written or compared, and the round trip would not notice.
    template <class V>
    void Fields(V& v) {
        v("wide", wide);
        v("small", small);
        v("note", note);
        v("cell", cell);
    }
};

// One field of every kind the reader supports.
struct EveryKind {
    bool flag = false;
    int count = 0;
    unsigned amount = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string name;
    Shade shade = Shade::Light;
    engine::Color colour;
    std::vector<Inner> items;
    std::map<std::string, int> byName;
    std::map<int, std::vector<float>> byNumber;
    std::optional<Inner> extra;

    template <class V>
    void Fields(V& v) {
        v("flag", flag);
        v("count", count);
        v("amount", amount);
        v("ratio", ratio);
        v("precise", precise);
        v("name", name);
        v("shade", shade);
        v("colour", colour);
        v("items", items);
        v("byName", byName);
        v("byNumber", byNumber);
        v("extra", extra);
    }
};

constexpr const char* kSource = "fuzz.json";

// Aborting, rather than throwing, means no handler further up can swallow the failure, and the
// fuzzer keeps the input that caused it.
[[noreturn]] void Broken(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// Reads under one policy; a record that reads must write back to JSON that reads to the same.
template <class T>
void ReadAndRoundTrip(const nlohmann::json& document, engine::MissingFieldPolicy policy) {
    // Starts from the type's own defaults, which are what remains in absent fields under
    // KeepDefault.
    T record{};
    try {
        engine::JsonFieldReader(kSource, "Settings", policy).Read(document, record);
    } catch (const engine::JsonFieldError& error) {
        if (std::string(error.what()).find(kSource) == std::string::npos) {
            Broken("a settings error that does not name the file");
        }
        // A refused document ends the check here, and the possibly half-filled record is dropped.
        return;
    }
    // This is the reference for the comparison. Whatever the first read changed, such as 0.1
    // becoming the nearest float in ratio, is already in it and does not count as a loss.
    const nlohmann::json written = engine::JsonFieldWriter::Write(record);
    T again{};
    try {
        // The different source name shows that a failure concerns the writer's output and not the
        // fuzzer's input.
        engine::JsonSettingsReader::Read(written, again, "written.json");
    } catch (const engine::JsonFieldError& error) {
        std::fputs(error.what(), stderr);
        Broken("\nwhat the writer gave back does not read");
    }
    // Comparing the JSON instead of the records spares T an equality operator.
    if (engine::JsonFieldWriter::Write(again) != written) {
        Broken("a record does not survive writing and reading again");
    }
}

// Both policies are needed: a document that lacks a required field stops at Reject, while
// KeepDefault can still carry its other fields through to the writer.
template <class T>
void ReadBothWays(const nlohmann::json& document) {
    ReadAndRoundTrip<T>(document, engine::MissingFieldPolicy::Reject);
    ReadAndRoundTrip<T>(document, engine::MissingFieldPolicy::KeepDefault);
}

// Built on the first call and kept for the whole process, so later inputs do not pay for it and
// the returned reference stays valid.
const korvel::Commons::Support::SupportSystemFactory& WrapperTable() {
    static const auto table =
        korvel::Plovets::Init::GameSupportSystems::Create(engine::PlatformServices::Desktop(true));
    return *table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    try {
        document = engine::Json::ParseText(text, kSource, "Settings");
    } catch (const engine::JsonFieldError&) {
        // Text that is not acceptable JSON is an expected end; another exception type would escape
        // and count as a failure.
        return 0;
    }
    ReadBothWays<EveryKind>(document);
    ReadBothWays<korvel::Plovets::Infrastructure::TimerSystemParameters>(document);
    ReadBothWays<korvel::Plovets::CoreGameplay::Systems::LivesSystem::PlayerLivesSystemParameters>(
        document);
    ReadBothWays<korvel::Plovets::Init::SceneController::Settings>(document);
    ReadBothWays<korvel::Commons::Currency::CurrencySystemParameters>(document);
    ReadBothWays<korvel::Commons::Levels::LevelSystemParameters>(document);
    try {
        korvel::Commons::Support::SupportSystemParametersReader::Read(document, WrapperTable(),
                                                                      kSource);
    } catch (const std::invalid_argument& error) {
        if (std::string(error.what()).find(kSource) == std::string::npos) {
            Broken("a support-table error that does not name the file");
        }
    }
    return 0;
}
