// Local file and HTTPS sources of remote values.
#include "commons/remoteconfig/RemoteConfigService.h"

#include <fstream>
#include <sstream>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::RemoteConfig {

using Utility::Debug::DebugWrapper;

// Gathers values from a file and then the network into one JSON object, where a later source wins
// key by key. Configure comes first, StartFetch merges the file and may leave a request running,
// and Poll must be called until it returns true, since the network answer is merged there.
void RemoteConfigService::Configure(std::string valuesFile, std::string url,
                                    double timeoutSeconds) {
    valuesFile_ = std::move(valuesFile);
    url_.clear();
    if (!url.empty()) {
        if (url.rfind("https://", 0) == 0) {
            url_ = std::move(url);
        } else {
            DebugWrapper::LogError("[Remote] Url: refused \"" + url +
                                   "\": only https:// addresses are fetched");
        }
    }
    // Zero or a negative time-out falls back to 20 seconds.
    timeoutSeconds_ = timeoutSeconds > 0.0 ? timeoutSeconds : 20.0;
}

void RemoteConfigService::StartFetch() {
    if (!valuesFile_.empty()) {
        std::ifstream in(valuesFile_, std::ios::binary);
        if (!in) {
            DebugWrapper::LogError("[Remote] " + valuesFile_ + ": cannot be read; shipped values kept");
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            Merge(text.str(), valuesFile_);
        }
    }
    if (!url_.empty() && http_) {
        request_ = http_->Get(url_, timeoutSeconds_);
    }
}

bool RemoteConfigService::Poll() {
    if (!request_) {
        return true;
    }
    if (!request_->IsDone()) {
        return false;
    }
    if (request_->Succeeded()) {
        Merge(request_->Text(), request_->Url());
    } else {
        DebugWrapper::LogError("[Remote] " + request_->Url() + ": " + request_->Error() +
                               "; shipped values kept");
    }
    // Dropping the request keeps its answer from being merged twice; later polls return true.
    request_.reset();
    return true;
}

bool RemoteConfigService::Merge(const std::string& jsonText, const std::string& source) {
    // The false turns off parse exceptions, so malformed text arrives as a discarded value.
    nlohmann::json parsed = nlohmann::json::parse(jsonText, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        DebugWrapper::LogError("[Remote] " + source +
                               ": not a JSON object of key/value pairs; shipped values kept");
        return false;
    }
    // Keys not named stay: {"a":1,"b":2} followed by {"b":3} leaves a at 1 and b at 3.
    for (auto& [key, value] : parsed.items()) {
        values_[key] = std::move(value);
    }
    return true;
}

// Null means the key is absent; a key holding JSON null still gives a pointer. It points into
// values_, so a later Merge can change what it shows.
const nlohmann::json* RemoteConfigService::Find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &*found;
}

}  // namespace korvel::Commons::RemoteConfig
