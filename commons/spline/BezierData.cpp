// Spline data: resets, resizing and the JSON form.
#include "commons/spline/BezierData.h"

#include <nlohmann/json.hpp>

#include "engine/serialization/Json.h"

namespace korvel::Commons::Utility::Spline {

using engine::Vector3;

// Holds a spline's control points and modes beside the samples rendered from them, and converts
// both to and from JSON. Replacing, resetting or resizing the control data leaves the rendered
// arrays and length as they were, so they describe the old curve until new samples are stored. To
// store them, call Reallocate first, then SetSample for each index and SetDistances for the
// distances and total length. GetJson writes the fields as they stand, while ImportFromJson checks
// types and counts and replaces the object only once everything has passed.
void BezierData::GetFrom(std::vector<Vector3> newPoints, std::vector<BezierControlPointMode> newModes,
                         bool loop, Vector3 normal) {
    points = std::move(newPoints);
    modes = std::move(newModes);
    isLoop = loop;
    startingNormal = normal;
}

// Four points form one curve with two anchors, hence two modes. isLoop and startingNormal keep
// their values.
void BezierData::ResetData() {
    points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
}

// The arguments are changes in size, not new sizes: one more curve is +3 points and +1 mode,
// taking 4 and 2 to 7 and 3. A negative value shrinks, since the unsigned addition wraps around to
// the smaller size; it must not exceed the current count.
void BezierData::ResizePointsAndModes(int pointSizeIncrease, int modeSizeIncrease) {
    points.resize(points.size() + static_cast<std::size_t>(pointSizeIncrease), Vector3());
    modes.resize(modes.size() + static_cast<std::size_t>(modeSizeIncrease),
                 BezierControlPointMode::Free);
}

// Uses assign so that old samples are overwritten too, where resize would keep them. pointCount
// must not be negative, and length is left alone.
void BezierData::Reallocate(int pointCount) {
    const auto n = static_cast<std::size_t>(pointCount);
    localRenderedDerivatives.assign(n, Vector3());
    localRenderedNormals.assign(n, Vector3());
    localRenderedPoints.assign(n, Vector3());
    localRenderedRadials.assign(n, Vector3());
    localRenderedTangents.assign(n, Vector3());
    renderedDistances.assign(n, 0.0f);
}

void BezierData::SetDistances(std::vector<float> distancesArray) {
    renderedDistances = std::move(distancesArray);
    // The distances are cumulative, so the last one is the total: 1, 2, 2.5 gives length 2.5. The
    // array should have as many entries as the sample arrays, because ImportFromJson rejects
    // differing counts.
    length = renderedDistances.empty() ? 0.0f : renderedDistances.back();
}

// The index is not checked, so i must be below the count given to Reallocate. The sample's
// distance is not set here.
void BezierData::SetSample(std::size_t i, Vector3 point, Vector3 derivative, Vector3 tangent,
                           Vector3 normal, Vector3 radial) {
    localRenderedPoints[i] = point;
    localRenderedDerivatives[i] = derivative;
    localRenderedTangents[i] = tangent;
    localRenderedNormals[i] = normal;
    localRenderedRadials[i] = radial;
}

namespace {

using OrderedJson = nlohmann::ordered_json;

// The ordered JSON type writes keys in insertion order, so the order of these assignments is the
// order in the text.
OrderedJson VectorJson(Vector3 v) {
    OrderedJson out = OrderedJson::object();
    out["x"] = v.x;
    out["y"] = v.y;
    out["z"] = v.z;
    return out;
}

OrderedJson VectorsJson(const std::vector<Vector3>& values) {
    OrderedJson out = OrderedJson::array();
    for (const Vector3& v : values) {
        out.push_back(VectorJson(v));
    }
    return out;
}

// Being noreturn, it lets the helpers go on after a failed check without a dummy return value.
[[noreturn]] void Fail(const std::string& key, const std::string& problem) {
    throw engine::JsonFieldError("[Spline] spline JSON: field '" + key + "' " + problem);
}

// Returns a reference into the parsed document, so root must outlive its use.
const nlohmann::json& Field(const nlohmann::json& root, const std::string& key) {
    const auto found = root.find(key);
    if (found == root.end()) {
        Fail(key, "is missing");
    }
    return *found;
}

// Whole numbers pass as well, so 1 is read as 1.0f; strings, booleans and null are refused.
float Number(const nlohmann::json& value, const std::string& key) {
    if (!value.is_number()) {
        Fail(key, "must be a number");
    }
    return value.get<float>();
}

// The key is only for messages: a string in y of the third point is reported as points[2].y.
Vector3 ReadVector(const nlohmann::json& value, const std::string& key) {
    if (!value.is_object()) {
        Fail(key, "must be an object with x, y and z");
    }
    return {Number(Field(value, "x"), key + ".x"), Number(Field(value, "y"), key + ".y"),
            Number(Field(value, "z"), key + ".z")};
}

std::vector<Vector3> ReadVectors(const nlohmann::json& root, const std::string& key) {
    const nlohmann::json& value = Field(root, key);
    if (!value.is_array()) {
        Fail(key, "must be an array");
    }
    std::vector<Vector3> out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        out.push_back(ReadVector(value[i], key + "[" + std::to_string(i) + "]"));
    }
    return out;
}

}  // namespace

// Keys must match the names ImportFromJson looks up, since it requires each of them. Nothing is
// validated here, so data with mismatched counts can be written but not read back.
std::string BezierData::GetJson() const {
    OrderedJson out = OrderedJson::object();
    out["points"] = VectorsJson(points);
    OrderedJson modeList = OrderedJson::array();
    for (const BezierControlPointMode mode : modes) {
        modeList.push_back(static_cast<int>(mode));
    }
    out["modes"] = modeList;
    out["isLoop"] = isLoop;
    out["startingNormal"] = VectorJson(startingNormal);
    out["length"] = length;
    out["localRenderedDerivatives"] = VectorsJson(localRenderedDerivatives);
    out["localRenderedNormals"] = VectorsJson(localRenderedNormals);
    out["localRenderedPoints"] = VectorsJson(localRenderedPoints);
    out["localRenderedRadials"] = VectorsJson(localRenderedRadials);
    out["localRenderedTangents"] = VectorsJson(localRenderedTangents);
    out["renderedDistances"] = renderedDistances;
    return out.dump();
}

void BezierData::ImportFromJson(std::string_view jsonString) {
    const nlohmann::json root = engine::Json::ParseText(jsonString, "spline JSON", "Spline");
    if (!root.is_object()) {
        Fail("", "the spline JSON must be an object");
    }
    // Everything is read into a separate object, so a failed check throws with this one still
    // unchanged.
    BezierData read;
    read.points = ReadVectors(root, "points");
    const nlohmann::json& modeList = Field(root, "modes");
    if (!modeList.is_array()) {
        Fail("modes", "must be an array");
    }
    for (std::size_t i = 0; i < modeList.size(); ++i) {
        const nlohmann::json& mode = modeList[i];
        // The integer test comes first because get<int> throws the library's own error on a string
        // and would cut 1.5 down to 1. The upper limit is tied to Mirrored, the last enum value,
        // and must grow with the enum.
        if (!mode.is_number_integer() || mode.get<int>() < 0 || mode.get<int>() > 2) {
            Fail("modes[" + std::to_string(i) + "]", "must be 0 (Free), 1 (Aligned) or 2 (Mirrored)");
        }
        read.modes.push_back(static_cast<BezierControlPointMode>(mode.get<int>()));
    }
    const nlohmann::json& loop = Field(root, "isLoop");
    if (!loop.is_boolean()) {
        Fail("isLoop", "must be true or false");
    }
    read.isLoop = loop.get<bool>();
    read.startingNormal = ReadVector(Field(root, "startingNormal"), "startingNormal");
    read.length = Number(Field(root, "length"), "length");
    read.localRenderedDerivatives = ReadVectors(root, "localRenderedDerivatives");
    read.localRenderedNormals = ReadVectors(root, "localRenderedNormals");
    read.localRenderedPoints = ReadVectors(root, "localRenderedPoints");
    read.localRenderedRadials = ReadVectors(root, "localRenderedRadials");
    read.localRenderedTangents = ReadVectors(root, "localRenderedTangents");
    const nlohmann::json& distances = Field(root, "renderedDistances");
    if (!distances.is_array()) {
        Fail("renderedDistances", "must be an array");
    }
    for (std::size_t i = 0; i < distances.size(); ++i) {
        read.renderedDistances.push_back(
            Number(distances[i], "renderedDistances[" + std::to_string(i) + "]"));
    }
    // Each curve after the first shares an anchor and adds three points: 7 points pass as two
    // curves, 6 are refused. An empty spline is allowed.
    if (!read.points.empty() && read.points.size() % 3 != 1) {
        Fail("points", "must hold 3k + 1 control points");
    }
    // Seven points give 6 / 3 + 1 = 3 anchors. The empty case is handled apart because size() - 1
    // would wrap around for an unsigned zero.
    const std::size_t anchors = read.points.empty() ? 0 : (read.points.size() - 1) / 3 + 1;
    if (read.modes.size() != anchors) {
        Fail("modes", "must hold one mode per anchor (" + std::to_string(anchors) + ")");
    }
    // The rendered arrays are parallel, with index i describing one sample in each, so the
    // distance count serves as the reference for the other five. length is taken as read and not
    // compared with the last distance.
    const std::size_t samples = read.renderedDistances.size();
    // The pairs hold pointers so that the vectors are not copied just to compare their sizes.
    for (const auto& [key, values] :
         {std::pair{"localRenderedDerivatives", &read.localRenderedDerivatives},
          std::pair{"localRenderedNormals", &read.localRenderedNormals},
          std::pair{"localRenderedPoints", &read.localRenderedPoints},
          std::pair{"localRenderedRadials", &read.localRenderedRadials},
          std::pair{"localRenderedTangents", &read.localRenderedTangents}}) {
        if (values->size() != samples) {
            Fail(key, "must hold one entry per rendered distance (" + std::to_string(samples) + ")");
        }
    }
    *this = std::move(read);
}

}  // namespace korvel::Commons::Utility::Spline
