/*
 * Gets a score text from the shipped files or from the web and lets XmlParser try it before
 * reporting success. Fetch looks among the built-in scores first; otherwise it checks the address,
 * starts the download and waits for the reply. Each way out of the routine calls done once, with
 * the text or with the reason for the refusal.
 */
#include "score/ScoreFetch.h"

#include <memory>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/net/ShippedFiles.h"
#include "platform/net/UrlPolicy.h"
#include "platform/net/WebClient.h"
#include "platform/services/Services.h"
#include "score/BuiltInScores.h"
#include "score/DrawSymbol/XmlParser.h"

std::string ScoreFetch::AddressRefusal(const std::string& address) {
    // Counts bytes, and an address of exactly kMaxAddressBytes still passes.
    if (address.size() > kMaxAddressBytes) {
        return "score address too long";
    }
    return net::UrlPolicy::refusal(address, net::Destination::Download);
}

std::string ScoreFetch::ReaderRefusal(const std::string& text) {
    // The whole text is parsed only to learn whether it can be; the parser is dropped afterwards,
    // so callers get text and not a parsed score.
    const XmlParser parser(text);
    return parser.Succeeded() ? "" : "not a readable score: " + parser.GetErrorMessage();
}

engine::Routine ScoreFetch::Fetch(std::string address, Done done) {
    const platform::Services& services = platform::Services::current();
    // Built-in scores are settled before the address check and need neither a web client nor an
    // engine.
    if (const BuiltInScore* builtIn = BuiltInScores::ForAddress(address)) {
        const Result<std::string> read = platform::readShippedFile(builtIn->file);
        // A failed read puts its error where the reader's refusal would stand, so one call of done
        // serves both.
        const std::string refusal = read ? ReaderRefusal(*read) : read.error();
        done(refusal.empty(), refusal.empty() ? *read : refusal);
        co_return;
    }
    if (const std::string refusal = AddressRefusal(address); !refusal.empty()) {
        done(false, refusal);
        co_return;
    }
    net::WebClient* web = services.web;
    engine::Engine* engine = engine::Engine::current();
    if (web == nullptr || engine == nullptr) {
        done(false, "no web client");
        co_return;
    }
    // Shared with the request's callback, which the web client may drop with its scene.
    auto reply = std::make_shared<std::optional<net::Result>>();
    net::RequestOptions options;
    // The same limit as the reader's, so no more is downloaded than the parser would accept.
    options.maxBytes = XmlParser::kMaxTextBytes;
    options.destination = net::Destination::Download;
    web->get(
        address, engine->sceneGeneration(), [reply](const net::Result& r) { *reply = r; }, options);
    // A named awaiter: g++ 12 destroys a temporary one holding captures twice.
    const std::optional<net::Result>* arrived = reply.get();
    // The plain pointer stays valid during the wait, because reply lives in this routine's frame
    // and keeps the optional alive.
    engine::WaitUntil replied{[arrived] { return arrived->has_value(); }};
    co_await replied;
    const net::Result& result = **reply;
    if (!result.succeeded()) {
        done(false, result.error);
        co_return;
    }
    const std::string refusal = ReaderRefusal(result.body);
    done(refusal.empty(), refusal.empty() ? result.body : refusal);
}
