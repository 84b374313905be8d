/*
 * Posts forms to the server along two routes that meet in Send. Scene requests run on a component
 * created on demand and carry its scene generation as owner, so they are dropped when it is
 * destroyed; uploads are static and carry kUploadOwner, which outlasts a scene. Send adds the
 * login token and turns the result into one callback. A refused form or a lack of a web client is
 * answered without any request.
 */
#include "foundation/Http/KestraNetworkManager.h"

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/ResponseEnvelope.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/WebClient.h"
#include "platform/services/Services.h"

KestraNetworkManager* KestraNetworkManager::Instance() {
    // The weak handle may still lock for a component already marked destroyed, so both are checked
    // before reuse.
    if (auto live = instance().lock(); live && !live->destroyed()) {
        return live.get();
    }
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr) {
        return nullptr;
    }
    auto& client = engine->create("KestraNetworkManager").addComponent<KestraNetworkManager>();
    instance() = client.handle<KestraNetworkManager>();
    return &client;
}

const std::string& KestraNetworkManager::serverBaseUrl() {
    return baseUrl();
}

void KestraNetworkManager::setServerBaseUrl(std::string url) {
    baseUrl() = std::move(url);
}

void KestraNetworkManager::Post(const std::string& path, const RequestForm& form,
                                actionResult callback) {
    // Without an engine there is no client, and the callback is dropped uncalled.
    if (KestraNetworkManager* client = Instance()) {
        client->_Post(path, form, std::move(callback));
    }
}

void KestraNetworkManager::_Post(const std::string& path, const RequestForm& form,
                                 PostCallback callback) {
    net::WebClient* web = platform::Services::current().web;
    if (!form.refusal().empty() || web == nullptr) {
        const std::string reason = web == nullptr ? "no web client" : form.refusal();
        // The answer waits a frame, so a caller of _Post is not called back before _Post returns.
        startRoutine(AnswerNextFrame(std::move(callback), "{error:" + reason + "}"));
        return;
    }
    Send(*web, path, form, owner_, std::move(callback));
}

void KestraNetworkManager::PostUpload(const std::string& path, const RequestForm& form,
                                      PostCallback callback) {
    net::WebClient* web = platform::Services::current().web;
    if (!form.refusal().empty() || web == nullptr) {
        if (callback) {
            // Unlike _Post, this answers before returning, as there is no component here to run a
            // routine on; callers must cope with a callback inside the call.
            callback(false, "{error:" + (web == nullptr ? "no web client" : form.refusal()) + "}");
        }
        return;
    }
    Send(*web, path, form, kUploadOwner, std::move(callback));
}

void KestraNetworkManager::Send(net::WebClient& web, const std::string& path,
                                const RequestForm& form, std::uint64_t owner,
                                PostCallback callback) {
    net::RequestOptions options;
    // The token is read for each request, so a login or logout counts from the next one; without a
    // token the header is left out.
    if (const std::string token = CacheDataUser::Instance().getXAccessToken(); !token.empty()) {
        options.headers.push_back({ACCESS_TOKEN_HEADER, token});
    }
    // Base URL and path are joined as they are, so the slash between them must come from one of
    // the two.
    web.postForm(
        serverBaseUrl() + path, form.fields(), owner,
        [callback = std::move(callback)](const net::Result& result) {
            if (!callback) {
                return;
            }
            if (result.succeeded()) {
                // The bool is no success flag: success passes false with the body, and a failure
                // passes httpError() with an error text. A refusal passes false as well, so the
                // receiver has to look at the text.
                callback(false, result.body);
            } else {
                callback(result.httpError(), ErrorText(result.error, result.body));
            }
        },
        options);
}

void KestraNetworkManager::awake() {
    // The generation is kept from creation, so onDestroy names the same owner the requests were
    // sent with, even if the engine has moved on by then.
    owner_ = engine().sceneGeneration();
}

void KestraNetworkManager::onDestroy() {
    if (net::WebClient* web = platform::Services::current().web) {
        web->dropOwner(owner_);
    }
}

// Only a weak handle is held here, so this static does not keep the component alive.
std::weak_ptr<KestraNetworkManager>& KestraNetworkManager::instance() {
    static std::weak_ptr<KestraNetworkManager> live;
    return live;
}

std::string& KestraNetworkManager::baseUrl() {
    static std::string url = DEFAULT_SERVER_BASE_URL;
    return url;
}

// Builds for example {error:timeout,message:busy} from the error "timeout" and a body whose
// message is "busy"; a body that is no object gives {error:timeout}. The words are unquoted, so
// the text is not valid JSON.
std::string KestraNetworkManager::ErrorText(const std::string& transportError,
                                            const std::string& body) {
    std::string text = "{error:" + transportError;
    if (const auto envelope = ResponseEnvelope::ParseObject(body)) {
        if (const auto message = ResponseEnvelope::MemberText(*envelope, "message")) {
            text += ",message:" + *message;
        }
    }
    return text + "}";
}

// Callback and text are taken by value because the coroutine outlives the call; references could
// dangle after the wait.
engine::Routine KestraNetworkManager::AnswerNextFrame(PostCallback callback, std::string text) {
    co_await engine::NextFrame{};
    if (callback) {
        callback(false, text);
    }
}
