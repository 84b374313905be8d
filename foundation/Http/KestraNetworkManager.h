#pragma once

#include "foundation/Http/ActionResult.h"
#include "foundation/Http/RequestForm.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace net {
class WebClient;
}

// The client of the app's backend: every request is a multipart form POST to the base URL
// plus a path, with the stored access token in "X-Access-Token". The client is a component
// of the scene in which it was first used; when that scene unloads, the requests still
// running on it are dropped without a callback, and the next request makes a new client.
class KestraNetworkManager : public engine::Component {
  public:
    // Called with (the reply had an HTTP error status, text).
    using PostCallback = std::function<void(bool, const std::string&)>;

    // The implementer's server; the paths start with "/", so joined URLs hold "//" after
    // the root ("…/melvoraapi//mvapi/stave/add"), as the server expects.
    static constexpr const char* DEFAULT_SERVER_BASE_URL =
        "https://api.melvora.example:8181/melvoraapi/";
    static constexpr const char* ACCESS_TOKEN_HEADER = "X-Access-Token";

    // The live client of the current scene, made on first use; nullptr without an engine.
    static KestraNetworkManager* Instance();
    static const std::string& serverBaseUrl();
    static void setServerBaseUrl(std::string url);

    // Posts with the caller's callback as it is (no reply unwrapping).
    static void Post(const std::string& path, const RequestForm& form, actionResult callback);

    // Posts an upload of a queued result. It belongs to its queue, not to a scene: no scene's
    // unload drops it, and its callback runs whatever scene is loaded then. An unsendable
    // form, or no web client, answers (false, "{error:REASON}") at once.
    static void PostUpload(const std::string& path, const RequestForm& form, PostCallback callback);

    // The post routine. An unsendable form is not sent; its callback answers (false,
    // "{error:REASON}") on the next frame. Transport failures and HTTP errors answer
    // "{error:" + the transport's text [+ ",message:" + the server's message] + "}".
    void _Post(const std::string& path, const RequestForm& form, PostCallback callback);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static std::weak_ptr<KestraNetworkManager>& instance();
    static std::string& baseUrl();
    static std::string ErrorText(const std::string& transportError, const std::string& body);
    static void Send(net::WebClient& web, const std::string& path, const RequestForm& form,
                     std::uint64_t owner, PostCallback callback);
    static engine::Routine AnswerNextFrame(PostCallback callback, std::string text);

    // Scene generations count up from 0, so this owner is never a scene's.
    static constexpr std::uint64_t kUploadOwner = ~std::uint64_t{0};

    std::uint64_t owner_ = 0;
};
