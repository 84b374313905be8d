/*
 * Runs an HTTP server on the loopback address that plays the app's backend for tests, with
 * members, tokens, results and feedback kept in a BackendStore. A POST is read under size limits,
 * tied to a member by its token, logged and passed to dispatch(), which tries injected faults,
 * then fixed results, then the endpoint's own checks and handler. Tests steer it from their own
 * thread while server threads answer, so faults, fixed results, served files and the stall state
 * share faultMutex_. The routes are set up on construction; start() then binds and listens, and
 * stop() must free stalled requests before it joins the server.
 */
#include "tests/backend/TestBackend.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

namespace backend {

namespace {

// Results hold counts, levels, scores and seconds: far below this, and sums of them stay far
// inside a long long.
constexpr double kLargestNumber = 1e9;
// Each form field, and the whole body, of any request.
constexpr std::size_t kMaxFieldBytes = 16 * 1024;
// This value is also given to the server as its payload limit. Sixteen fields of the largest size
// fill it exactly, so a form can break it while each of its fields is within bounds.
constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr std::size_t kMaxFields = 64;

// The text as a number, when the whole of it is one.
std::optional<double> parsedNumber(const std::string& text) {
    // from_chars() stops at the first character that does not fit, so "12abc" ends early and
    // counts as no number, as does text with a leading space or plus sign. "inf" and "nan" do
    // parse, and it is left to inRange() to turn them down.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The limit itself is allowed: 1000000000 passes and 1000000001 does not. Code that casts to long
// long must ask here first, since casting a double the type cannot hold is undefined behaviour.
bool inRange(double value) {
    return std::isfinite(value) && std::fabs(value) <= kLargestNumber;
}

// A number field read as a whole number; 0 when it is none or out of range (a file of an
// earlier run may hold such values).
long long numberText(const std::string& text) {
    // The cast drops the fraction, so "3.9" reads as 3 and "-2.5" as -2.
    const auto value = parsedNumber(text);
    return value && inRange(*value) ? static_cast<long long>(*value) : 0;
}

// A missing field and one that is not stored as a string both read as 0, so callers can add up
// results without checking what each upload contained. get_ref() would throw on another type,
// hence the is_string() test before it.
long long number(const nlohmann::json& fields, const char* name) {
    const auto found = fields.find(name);
    return found != fields.end() && found->is_string()
               ? numberText(found->get_ref<const std::string&>())
               : 0;
}

// The first numeric field of a result whose value no result can have, if any.
std::optional<std::string> outOfRange(const ReceivedRequest& request) {
    // Fields are judged by their value and not by their name, in the order they were sent. Text
    // such as a date is not a number as a whole and is passed over.
    for (const auto& [name, value] : request.fields) {
        if (const auto parsed = parsedNumber(value); parsed && !inRange(*parsed)) {
            return name;
        }
    }
    return std::nullopt;
}

// The counterpart of number() for text: a field that is missing or not a string reads as "".
std::string text(const nlohmann::json& fields, const char* name) {
    const auto found = fields.find(name);
    return found != fields.end() && found->is_string() ? found->get<std::string>() : "";
}

// Starting from an explicit object makes a request without fields give {} rather than null. When a
// name is sent twice, the later value replaces the earlier one.
nlohmann::json fieldsObject(const ReceivedRequest& request) {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, value] : request.fields) {
        fields[name] = value;
    }
    return fields;
}

// The field a mode's ranking adds up, and the one naming the level of its best result.
const char* rankingScoreField(const std::string& mode) {
    // Stave uploads are not required to carry a score, as requiredFields() shows, so their ranking
    // adds up studyRightNote.
    return mode == "stave" ? "studyRightNote" : "score";
}

// Song uploads must name their song but need no level, so the song's name takes the place of the
// level in the ranking rows.
const char* rankingLevelField(const std::string& mode) {
    return mode == "song" ? "songDataName" : "level";
}

// One 4/4 measure on two staves. With one division per quarter, the duration 4 fills the measure,
// and the backup of 4 returns to its start so that the rest on staff 2 sounds together with the
// note on staff 1. The text begins right after the opening bracket because an XML declaration must
// be the very first thing in a document.
constexpr const char* kSongFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="3.1"><part-list><score-part id="P1"><part-name>Piano</part-name></score-part></part-list>
<part id="P1"><measure number="1"><attributes><divisions>1</divisions><key><fifths>0</fifths></key>
<time><beats>4</beats><beat-type>4</beat-type></time><staves>2</staves>
<clef number="1"><sign>G</sign><line>2</line></clef><clef number="2"><sign>F</sign><line>4</line></clef></attributes>
<note><pitch><step>C</step><octave>4</octave></pitch><duration>4</duration><type>whole</type><staff>1</staff></note>
<backup><duration>4</duration></backup>
<note><rest/><duration>4</duration><type>whole</type><staff>2</staff></note></measure></part></score-partwise>
)";

// Built on the first call and only read afterwards, so server threads use it without a lock.
// Replacements from serveFile() go to files_ instead, and file() looks there first. The song names
// must match the ids that songList() hands out.
const std::map<std::string, std::string>& files() {
    static const std::map<std::string, std::string> served = {
        {"song101.xml", kSongFile},
        {"song102.xml", kSongFile},
        {"app.apk", std::string("PK\x03\x04", 4) + " test package"},
    };
    return served;
}

}  // namespace

// Each backend built this way has a database of its own that lives in memory and ends with the
// object.
TestBackend::TestBackend() : TestBackend(*BackendStore::open(":memory:")) {}

TestBackend::TestBackend(std::unique_ptr<BackendStore> store)
    : store_(std::move(store)), server_(std::make_unique<httplib::Server>()) {
    // The handlers registered here capture this, so the object must stay at one address for as
    // long as the server runs.
    route();
}

// An unusable database is reported through the result, with the store's own error text, and no
// server object is created. Success gives a pointer, which keeps the address captured by the
// handlers fixed. The caller still has to call start().
Result<std::unique_ptr<TestBackend>> TestBackend::open(const std::filesystem::path& database) {
    Result<std::unique_ptr<BackendStore>> store = BackendStore::open(database);
    if (!store) {
        return Failure{store.error()};
    }
    return std::unique_ptr<TestBackend>(new TestBackend(*std::move(store)));
}

TestBackend::~TestBackend() {
    // The thread must be joined before the members go: destroying a std::thread that is still
    // joinable ends the program, and the handlers use the store and the mutex.
    stop();
}

// Port 0 asks the system for a free port; another value is bound as given. The result is false
// when binding fails, and then no thread exists, so stop() has nothing to join. The settings come
// before listening so that they hold from the first connection on.
bool TestBackend::start(int port) {
    // One request per connection, so that stop() never waits on a kept-alive connection.
    server_->set_keep_alive_max_count(1);
    // A client that sends slowly or stops half way loses its connection instead of holding
    // a thread, and far more threads than cores keep a few such clients from blocking others.
    server_->set_read_timeout(kReadTimeout);
    server_->set_write_timeout(kReadTimeout);
    // The server takes ownership of the pool returned here and deletes it when listening ends.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_->set_payload_max_length(kMaxBodyBytes);
    if (port == 0) {
        // Both branches leave a value of 0 or below in port_ on failure, so one check below covers
        // them.
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (port_ <= 0) {
        return false;
    }
    // Binding has already happened on the caller's thread, so port_ is known and the URLs are
    // valid before the server thread begins.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Returning earlier would let a quick stop() reach a server that is not running yet, and its
    // join could then wait for a server that nobody ends.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The order matters. Requests held by Fault::Stall occupy server threads, and the listening thread
// does not finish until those are done, so they are woken first; joining first would wait forever.
// A second call finds no joinable thread and does nothing, which lets the destructor follow an
// explicit stop().
void TestBackend::stop() {
    {
        std::lock_guard lock(faultMutex_);
        stopping_ = true;
    }
    released_.notify_all();
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

// The port is known only after a successful start(), so this URL and fileUrl() are to be asked for
// after it.
std::string TestBackend::baseUrl() const {
    return fmt::format("http://127.0.0.1:{}{}", port_, ROOT);
}

std::string TestBackend::fileUrl(const std::string& name) const {
    // The name is put in as it is and must not contain a slash, because the download route matches
    // a single path segment.
    return fmt::format("http://127.0.0.1:{}/files/{}", port_, name);
}

// The rule applies to the next matching requests, as many as times says; 0 or a negative count
// never runs out. An empty path matches every API path but no download. Rules are tried in the
// order they were injected, so an earlier one is used up before a later one for the same path
// takes over.
void TestBackend::inject(Fault fault, const std::string& path, int times) {
    std::lock_guard lock(faultMutex_);
    faults_.push_back({fault, path, times});
}

// Removes rules only. A request that is already stalled stays held until releaseStalled() or
// stop().
void TestBackend::clearFaults() {
    std::lock_guard lock(faultMutex_);
    faults_.clear();
}

// The path has the form "/mvapi/..." that dispatch() compares. From then on each request to it
// gets this result without login, field checks or handler, until clearResult(); an injected fault
// still goes first.
void TestBackend::setResult(const std::string& path, nlohmann::json result) {
    std::lock_guard lock(faultMutex_);
    results_[path] = std::move(result);
}

void TestBackend::clearResult(const std::string& path) {
    std::lock_guard lock(faultMutex_);
    results_.erase(path);
}

// A name that is also built in is replaced for this backend only, and the shared table stays as it
// was.
void TestBackend::serveFile(const std::string& name, std::string bytes) {
    std::lock_guard lock(faultMutex_);
    files_[name] = std::move(bytes);
}

// Returns a copy, so the bytes stay valid when another thread replaces the file after the lock is
// gone.
std::optional<std::string> TestBackend::file(const std::string& name) const {
    std::lock_guard lock(faultMutex_);
    if (const auto served = files_.find(name); served != files_.end()) {
        return served->second;
    }
    if (const auto builtIn = files().find(name); builtIn != files().end()) {
        return builtIn->second;
    }
    return std::nullopt;
}

// Raising the generation frees the requests that are waiting now. One that stalls later remembers
// the new number and waits for the next release, so a release made too early has no effect on it.
void TestBackend::releaseStalled() {
    {
        std::lock_guard lock(faultMutex_);
        ++releaseGeneration_;
    }
    released_.notify_all();
}

// Lets a test wait until its request is really held before it calls releaseStalled().
std::size_t TestBackend::stalledCount() const {
    std::lock_guard lock(faultMutex_);
    return stalled_;
}

// Goes to the store directly, so nothing is logged as a request and no login is needed. The empty
// id is filled in by the store, and the id and token that come back are what a test needs to act
// as this member.
std::pair<std::string, std::string> TestBackend::seedMember(const std::string& openId,
                                                            const std::string& nickName) {
    const Member member = store_->registerMember({"", openId, "", nickName, ""});
    return {member.id, store_->issueToken(member.id)};
}

// Finds the first rule for the path and uses up one of its turns, so a call is not a mere look:
// calling it twice for one request would spend two turns. With times at 2, the first request
// lowers it to 1, the second to 0, and the rule is removed.
std::optional<TestBackend::Fault> TestBackend::takeFault(const std::string& path,
                                                         bool anyPathRules) {
    std::lock_guard lock(faultMutex_);
    for (auto rule = faults_.begin(); rule != faults_.end(); ++rule) {
        // The download route passes false, so a rule for any path is neither applied to a file nor
        // spent on one.
        if ((anyPathRules && rule->path.empty()) || rule->path == path) {
            // Copied before the erase below, which invalidates the iterator.
            const Fault fault = rule->fault;
            if (rule->times > 0 && --rule->times == 0) {
                faults_.erase(rule);
            }
            return fault;
        }
    }
    return std::nullopt;
}

// Holds the calling server thread. wait() gives up faultMutex_ while it sleeps, so other requests
// and the releasing test can take it. The generation is read under the same lock, so a release
// cannot slip in between reading and waiting.
void TestBackend::stallUntilReleased() {
    std::unique_lock lock(faultMutex_);
    const std::uint64_t generation = releaseGeneration_;
    ++stalled_;
    // The condition is checked again on each wake-up, so a spurious one does not let the request
    // go. Once stopping_ is set there is no wait at all.
    released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
    --stalled_;
}

void TestBackend::route() {
    // The pattern allows one segment after /files/, so a name with a slash in it is not matched.
    server_->Get(R"(/files/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1].str();
        // Downloads carry no JSON, so faults show up as bare status codes here, and both HTTP
        // error faults look the same.
        if (const auto fault = takeFault("/files/" + name, false)) {
            switch (*fault) {
                case Fault::Refuse:
                    res.status = 403;
                    return;
                case Fault::HttpError:
                case Fault::HttpErrorText:
                    res.status = 500;
                    return;
                case Fault::ExpireToken:
                    res.status = 401;
                    return;
                case Fault::BadJson:
                    res.set_content("<html>not a score", "text/html");
                    return;
                case Fault::Stall:
                    stallUntilReleased();
                    // After the release the file is served as usual, so the client sees a late
                    // answer and not a failed one.
                    break;
            }
        }
        const std::optional<std::string> found = file(name);
        if (!found) {
            res.status = 404;
            return;
        }
        res.set_content(*found, "application/octet-stream");
    });
    // The pattern takes one or more slashes before "mvapi", so
    // "/melvoraapi//mvapi/apkupdate/version" is found too. The handler takes a content reader and
    // so reads the body itself, which lets it stop in the middle of a form that is too large.
    server_->Post(R"(/melvoraapi/+(mvapi/.*))", [this](const httplib::Request& req,
                                                       httplib::Response& res,
                                                       const httplib::ContentReader& reader) {
        Call call;
        // The path is brought to one form with a single leading slash, the form used as key by
        // faults, fixed results and handlers, while rawPath keeps what the client sent.
        call.request.path = "/" + req.matches[1].str();
        call.request.rawPath = req.path;
        // A missing header leaves the token unset, which the log can tell apart from a header sent
        // empty.
        if (req.has_header("X-Access-Token")) {
            call.request.token = req.get_header_value("X-Access-Token");
        }
        auto& fields = call.request.fields;
        bool tooLarge = false;
        std::size_t bodyBytes = 0;
        if (req.is_multipart_form_data()) {
            // The reader fails by itself on a body over the payload limit.
            const bool read = reader(
                [&](const httplib::MultipartFormData& part) {
                    bodyBytes += part.name.size();
                    // Checked before the field is added, so the 64th is accepted and the 65th sets
                    // the flag. Returning false stops the reading.
                    tooLarge = tooLarge || fields.size() >= kMaxFields ||
                               part.name.size() > kMaxFieldBytes;
                    // A field is added for each part before its content arrives, and the content
                    // callback relies on that when it appends to fields.back().
                    fields.emplace_back(part.name.substr(0, kMaxFieldBytes), "");
                    return !tooLarge;
                },
                [&](const char* data, size_t size) {
                    bodyBytes += size;
                    // Content arrives in pieces, so the size is tested before each append and a
                    // field never grows past its limit. Once set, the flag stays set.
                    tooLarge = tooLarge || bodyBytes > kMaxBodyBytes ||
                               fields.back().second.size() + size > kMaxFieldBytes;
                    if (!tooLarge) {
                        fields.back().second.append(data, size);
                    }
                    return !tooLarge;
                });
            // When the server's own payload limit ends the reading, the callbacks may not have
            // seen enough to set the flag, so the announced length decides. A form announcing
            // 270000 bytes is over 262144 and gets the 413 below.
            tooLarge = tooLarge || (!read && numberText(req.get_header_value("Content-Length")) >
                                                 static_cast<long long>(kMaxBodyBytes));
        } else {
            // A body of another type is read and dropped. The call goes on without fields, and an
            // endpoint with required ones then refuses it.
            reader([](const char*, size_t) { return true; });
        }
        if (tooLarge) {
            // refused() supplies the usual JSON, but its status 200 is replaced by 413. Returning
            // here keeps the request out of the log and away from the handlers.
            const Reply reply = refused("request field too large");
            res.status = 413;
            res.set_content(reply.body, "application/json;charset=UTF-8");
            return;
        }
        if (call.request.token) {
            // A token that belongs to nobody leaves memberId empty, the same as sending none.
            call.memberId = store_->memberOfToken(*call.request.token);
        }
        // Logged before dispatch(), so a request that meets a fault or is still stalled can
        // already be found in the log.
        store_->logRequest(call.request);
        const Reply reply = dispatch(call);
        res.status = reply.status;
        res.set_content(reply.body, "application/json;charset=UTF-8");
    });
}

// The order of the checks decides what a client sees: faults hide everything else, a fixed result
// needs neither login nor fields, an unknown path is a 404 even without a token, and a missing
// login is reported before a missing field. A handler runs only after all of them have passed.
TestBackend::Reply TestBackend::dispatch(const Call& call) {
    const std::string& path = call.request.path;
    if (const auto fault = takeFault(path)) {
        switch (*fault) {
            case Fault::Refuse:
                return refused("操作失败");
            case Fault::HttpError:
                return {500, R"({"success":false,"message":"服务器错误","code":500})"};
            case Fault::HttpErrorText:
                return {500, "Internal Server Error"};
            case Fault::BadJson:
                // The status says success while the body cannot be parsed, which tests the
                // client's JSON handling on its own.
                return {200, "<html>not json"};
            case Fault::ExpireToken:
                return expired();
            case Fault::Stall:
                stallUntilReleased();
                // A stalled request is answered in the normal way after its release.
                break;
        }
    }
    {
        // The reply is built while the lock is held, because result refers into the map and
        // another thread could erase it. The block ends the lock before a handler runs.
        std::lock_guard lock(faultMutex_);
        if (const auto result = results_.find(path); result != results_.end()) {
            return ok(result->second);
        }
    }
    const auto handler = handlers().find(path);
    if (handler == handlers().end()) {
        return {404, R"({"success":false,"message":"no such endpoint"})"};
    }
    // A token may still lead to a member id whose member is gone, so both are checked. Handlers
    // behind this line may therefore use *call.memberId without a test of their own.
    if (needsLogin(path) && (!call.memberId || !store_->memberById(*call.memberId))) {
        return expired();
    }
    // An empty value counts as missing. The first missing name in the order of the list is
    // reported, one per reply. Paths without an entry have no required fields.
    if (const auto required = requiredFields().find(path); required != requiredFields().end()) {
        for (const std::string& name : required->second) {
            const auto value = call.request.field(name);
            if (!value || value->empty()) {
                return refused("missing field " + name);
            }
        }
    }
    return handler->second(*this, call);
}

// The result key is present in each successful reply, as null when there is nothing to return.
// Replies can echo text that clients sent, and the replace handler swaps invalid UTF-8 for a
// substitute character where dump() would otherwise throw.
TestBackend::Reply TestBackend::ok(const nlohmann::json& result, const std::string& message) {
    nlohmann::json body = {{"success", true}, {"message", message}, {"code", 200}};
    body["result"] = result;
    return {200, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// A refusal is an answer of the application and not a transport error: HTTP status 200, with
// success false and code 500 in the body.
TestBackend::Reply TestBackend::refused(const std::string& message) {
    nlohmann::json body = {{"success", false}, {"message", message}, {"code", 500}};
    return {200, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Unlike refused(), this gives 401 both as HTTP status and as code in the body.
TestBackend::Reply TestBackend::expired() {
    nlohmann::json body = {{"success", false}, {"message", TOKEN_EXPIRED_TEXT}, {"code", 401}};
    return {401, body.dump()};
}

// Lists the open paths, so a new endpoint needs a login unless it is added here. A handler that
// reads *call.memberId must stay off this list, since dispatch() guarantees the id only for the
// other paths.
bool TestBackend::needsLogin(const std::string& path) {
    static const std::set<std::string> open = {
        "/mvapi/apkupdate/version",          "/mvapi/single/addSingleNoSign",
        "/mvapi/song/songDataTestList",      "/mvapi/song/songDataList",
        "/mvapi/rhythm/rhythmWeightList",    "/mvapi/rhythm/rhythmLevelList",
        "/mvapi/ranking/singleRanking",      "/mvapi/ranking/rhythmRanking",
        "/mvapi/ranking/staveRanking",       "/mvapi/ranking/songRanking",
        "/mvapi/ranking/chordRanking",       "/mvapi/notice/findListTop10",
        "/mvapi/mvFeedback/addNoLogin",      "/mvapi/mvFeedback/listNoLogin",
        "/mvapi/mvFeedback/newCountNoLogin", "/mvapi/member/registerWx",
        "/mvapi/member/registerApple",       "/mvapi/member/loginOAuth",
        "/mvapi/member/addFirstOpenAppLog",  "/mvapi/informationCollect/addMessage",
    };
    return !open.contains(path);
}

// Names only what must be there. Whether numbers are in range is checked later, by the handlers
// that store results, so a missing field is reported before a bad number. Both single upload paths
// share one list.
const std::map<std::string, std::vector<std::string>>& TestBackend::requiredFields() {
    static const std::vector<std::string> single = {
        "musicalInstruments", "playType",  "level",   "score", "combo",
        "rightNote",          "errorNote", "playDate"};
    static const std::map<std::string, std::vector<std::string>> required = {
        {"/mvapi/apkupdate/version", {"version", "androidOrIos", "statlyChannel"}},
        {"/mvapi/chord/add",
         {"modeKey", "playType", "level", "studyRightNote", "studyErrorNote", "studyUseTime",
          "testRealAccuracy", "score", "combo", "playDate"}},
        {"/mvapi/stave/add",
         {"modeKey", "level", "studyRightNote", "studyErrorNote", "studyUseTime",
          "testRealAccuracy", "playDate"}},
        {"/mvapi/song/add",
         {"modeKey", "songDataId", "songDataName", "studyRightNote", "studyErrorNote",
          "studyUseTime", "testRealAccuracy", "playDate"}},
        {"/mvapi/rhythm/add",
         {"level", "score", "modelType", "rightNote", "errorNote", "playDate"}},
        {"/mvapi/single/add", single},
        {"/mvapi/single/addSingleNoSign", single},
        {"/mvapi/single/getMaxRightByLevel", {"level", "musicalInstruments"}},
        {"/mvapi/mvFeedback/add", {"memberId", "content"}},
        {"/mvapi/mvFeedback/addNoLogin", {"memberId", "content"}},
        {"/mvapi/mvFeedback/list", {"memberId"}},
        {"/mvapi/mvFeedback/listNoLogin", {"memberId"}},
        {"/mvapi/mvFeedback/newCount", {"memberId"}},
        {"/mvapi/mvFeedback/newCountNoLogin", {"memberId"}},
        {"/mvapi/shareLog/add", {"mvMemberId", "openContentBool", "shareType", "content"}},
        {"/mvapi/member/registerWx", {"wechatOnlyCode", "openId"}},
        {"/mvapi/member/registerApple", {"appleUserId", "identityToken", "authorizationCode"}},
        {"/mvapi/member/loginOAuth", {"oauthId", "loginType", "androidOrIos"}},
        {"/mvapi/member/addFirstOpenAppLog", {"deviceUniqueIdentifier"}},
        {"/mvapi/member/updateNickName", {"nickName"}},
        {"/mvapi/informationCollect/addMessage", {"questionId", "chooseId"}},
    };
    return required;
}

// Maps each path to its handler. Table entries are either member functions or lambdas taking the
// backend and the call, so one shared table serves every instance. A new endpoint needs an entry
// here and, depending on its rules, one in needsLogin() and requiredFields().
const std::map<std::string, TestBackend::Handler>& TestBackend::handlers() {
    using B = TestBackend;
    const auto accept = [](B&, const Call&) { return ok(); };
    // These small factories bind the mode by value. The pointers refer to string literals, so the
    // lambdas kept in the static table stay valid.
    const auto results = [](const char* mode) {
        return [mode](B& b, const Call& c) { return b.addResult(c, mode); };
    };
    const auto rankingOf = [](const char* mode) {
        return [mode](B& b, const Call&) { return b.ranking(mode); };
    };
    const auto mySelf = [](const char* mode) {
        return [mode](B& b, const Call& c) { return b.rankingMySelf(c, mode); };
    };
    static const std::map<std::string, Handler> table = {
        {"/mvapi/apkupdate/version", [](B& b, const Call&) { return b.version(); }},
        {"/mvapi/chord/add", results("chord")},
        {"/mvapi/stave/add", results("stave")},
        {"/mvapi/song/add", results("song")},
        {"/mvapi/rhythm/add", results("rhythm")},
        {"/mvapi/single/add", results("single")},
        {"/mvapi/single/addSingleNoSign", &B::addSingleNoSign},
        {"/mvapi/single/getLevelAndScore", &B::levelAndScore},
        {"/mvapi/single/getMaxRightByLevel", &B::maxRightByLevel},
        {"/mvapi/song/songDataTestList", &B::songList},
        {"/mvapi/song/songDataList", &B::songList},
        {"/mvapi/song/mvSongMaxList", &B::songMaxList},
        {"/mvapi/song/findStudyData", &B::studyData},
        {"/mvapi/rhythm/rhythmWeightList",
         [](B&, const Call&) {
             return ok(nlohmann::json::array(
                 {{{"modelType", 1}, {"weightArray", "10,10,8,8,6,6,4,4,2,2"}},
                  {{"modelType", 2}, {"weightArray", "8,8,8,8,6,6,6,6,4,4"}}}));
         }},
        {"/mvapi/rhythm/rhythmLevelList",
         [](B&, const Call&) {
             nlohmann::json levels = nlohmann::json::array();
             for (int level = 1; level <= 6; ++level) {
                 // Levels 1 to 3 belong to model type 1 and levels 4 to 6 to type 2, the two types
                 // that the weight list above describes.
                 levels.push_back({{"levelNumber", level},
                                   {"levelName", fmt::format("第{}关", level)},
                                   {"modelType", level <= 3 ? 1 : 2}});
             }
             return ok(levels);
         }},
        {"/mvapi/rhythm/mvRhythmMaxList", &B::rhythmMaxList},
        {"/mvapi/ranking/singleRanking", rankingOf("single")},
        {"/mvapi/ranking/rhythmRanking", rankingOf("rhythm")},
        {"/mvapi/ranking/staveRanking", rankingOf("stave")},
        {"/mvapi/ranking/songRanking", rankingOf("song")},
        {"/mvapi/ranking/chordRanking", rankingOf("chord")},
        {"/mvapi/ranking/singleRankingMySelf", mySelf("single")},
        {"/mvapi/ranking/staveRankingMySelf", mySelf("stave")},
        {"/mvapi/ranking/songRankingMySelf", mySelf("song")},
        {"/mvapi/ranking/chordRankingMySelf", mySelf("chord")},
        {"/mvapi/ranking/rhythmRankingMySelf", mySelf("rhythm")},
        {"/mvapi/ranking/rankingShardContent", &B::shareContent},
        {"/mvapi/notice/findListTop10",
         [](B&, const Call&) {
             return ok(nlohmann::json::array({{{"id", "1"},
                                               {"title", "欢迎"},
                                               {"content", "欢迎使用"},
                                               {"createDate", "2026-01-05 09:07:00"}},
                                              {{"id", "2"},
                                               {"title", "新曲目"},
                                               {"content", "新增两首曲目"},
                                               {"createDate", "2026-02-01 10:00:00"}}}));
         }},
        {"/mvapi/mvFeedback/add", &B::feedbackAdd},
        {"/mvapi/mvFeedback/addNoLogin", &B::feedbackAdd},
        {"/mvapi/mvFeedback/list", &B::feedbackList},
        {"/mvapi/mvFeedback/listNoLogin", &B::feedbackList},
        {"/mvapi/mvFeedback/newCount", [](B& b, const Call&) { return ok(b.newMessageCount_); }},
        {"/mvapi/mvFeedback/newCountNoLogin",
         [](B& b, const Call&) { return ok(b.newMessageCount_); }},
        {"/mvapi/shareLog/add", accept},
        {"/mvapi/member/registerWx", &B::registerWx},
        {"/mvapi/member/registerApple", &B::registerApple},
        {"/mvapi/member/loginOAuth", &B::loginOAuth},
        {"/mvapi/member/logout",
         [](B& b, const Call& c) {
             // Revokes just the token this request came with. The path needs a login, so a token
             // is present and the fallback only satisfies the optional.
             b.store_->revokeToken(c.request.token.value_or(""));
             return ok();
         }},
        {"/mvapi/member/v111/getCacheData", &B::cacheData},
        {"/mvapi/member/rankingMySelf", &B::allRankingsMySelf},
        {"/mvapi/member/addFirstOpenAppLog", accept},
        {"/mvapi/member/lastTenSingleData", &B::lastTenSingle},
        {"/mvapi/member/deleteCurrentUser",
         [](B& b, const Call& c) {
             b.store_->deleteMember(*c.memberId);
             return ok();
         }},
        {"/mvapi/member/updateNickName",
         [](B& b, const Call& c) {
             // The new name cannot be empty here, because nickName is a required field of this
             // path.
             b.store_->renameMember(*c.memberId, c.request.field("nickName").value_or(""));
             return ok();
         }},
        {"/mvapi/informationCollect/addMessage", accept},
    };
    return table;
}

// The range check comes first, so a refused upload leaves nothing in the store. An id sent along
// is handed to the store, and it is empty for a new record. The song id goes back in the message,
// while result stays null.
TestBackend::Reply TestBackend::addResult(const Call& call, const std::string& mode) {
    if (const auto field = outOfRange(call.request)) {
        return refused("number out of range: " + *field);
    }
    const std::string id = store_->addResult(*call.memberId, mode, fieldsObject(call.request),
                                             call.request.field("id").value_or(""));
    // A song upload answers the record's id, so that the next upload of the run updates it.
    return ok(nullptr, mode == "song" ? id : "添加成功");
}

TestBackend::Reply TestBackend::addSingleNoSign(const Call& call) {
    if (const auto field = outOfRange(call.request)) {
        return refused("number out of range: " + *field);
    }
    // The empty member id marks a result without an owner: the per-member queries do not match it
    // and rankingRows() leaves it out.
    store_->addResult("", "single", fieldsObject(call.request));
    return ok();
}

// Each value read through number() is at most 1e9 in size, so the sums would need billions of
// results to overflow. A member without results gets zeros.
TestBackend::Reply TestBackend::levelAndScore(const Call& call) {
    long long maxLevel = 0, sumScore = 0, sumCount = 0, sumRight = 0;
    for (const StoredResult& result : store_->results("single")) {
        if (result.memberId == *call.memberId) {
            maxLevel = std::max(maxLevel, number(result.fields, "level"));
            sumScore += number(result.fields, "score");
            sumRight += number(result.fields, "rightNote");
            ++sumCount;
        }
    }
    return ok({{"maxLevel", maxLevel},
               {"sumScore", sumScore},
               {"sumCount", sumCount},
               {"sumRightNote", sumRight}});
}

// Level and instrument are compared as text, so "1" and "01" are different levels. Without a match
// the answer is 0, next to the level as it was asked for.
TestBackend::Reply TestBackend::maxRightByLevel(const Call& call) {
    const std::string level = call.request.field("level").value_or("");
    const std::string instrument = call.request.field("musicalInstruments").value_or("");
    long long maxRight = 0;
    for (const StoredResult& result : store_->results("single")) {
        if (result.memberId == *call.memberId && text(result.fields, "level") == level &&
            text(result.fields, "musicalInstruments") == instrument) {
            maxRight = std::max(maxRight, number(result.fields, "rightNote"));
        }
    }
    return ok({{"maxRight", maxRight}, {"level", level}});
}

TestBackend::Reply TestBackend::songList(const Call&) {
    nlohmann::json songs = nlohmann::json::array();
    int index = 0;
    for (const char* name : {"小星星变奏", "欢乐颂"}) {
        // The ids are 101 and 102, and each song URL leads to "song" + id + ".xml" in files(). A
        // further song needs a file there as well, or its download ends in a 404.
        const std::string id = std::to_string(101 + index);
        songs.push_back({{"id", id},
                         {"songName", name},
                         {"mode", "01|C|0|0"},
                         {"songUrl", fileUrl("song" + id + ".xml")},
                         {"author", "test"},
                         {"duration", 60 + index},
                         {"difficulty", 1 + index},
                         {"type", "1"},
                         {"remarks", ""},
                         {"version", 1},
                         {"status", 1},
                         {"apkVersion", latestVersion_}});
        ++index;
    }
    return ok(songs);
}

TestBackend::Reply TestBackend::songMaxList(const Call& call) {
    // Best score per song and member, then the member's place among all on each song.
    std::map<std::string, std::map<std::string, long long>> best;
    for (const StoredResult& result : store_->results("song")) {
        // operator[] starts a missing entry at 0, so an upload without a score still puts the
        // member on the song's list.
        long long& score = best[text(result.fields, "songDataId")][result.memberId];
        score = std::max(score, number(result.fields, "score"));
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [songId, byMember] : best) {
        const auto own = byMember.find(*call.memberId);
        if (own == byMember.end()) {
            continue;
        }
        // The place is the number of members strictly ahead plus one, so equal scores share a
        // place: 90, 80, 80 and 70 give 1, 2, 2 and 4.
        const auto ahead = std::count_if(byMember.begin(), byMember.end(), [&](const auto& entry) {
            return entry.second > own->second;
        });
        rows.push_back({{"id", songId}, {"score", own->second}, {"rankNumber", ahead + 1}});
    }
    return ok(rows);
}

// One row for each stored song result of the member, repeats included. Values go out as the text
// that was uploaded, and a field that was not sent becomes "".
TestBackend::Reply TestBackend::studyData(const Call& call) {
    nlohmann::json rows = nlohmann::json::array();
    for (const StoredResult& result : store_->results("song")) {
        if (result.memberId == *call.memberId) {
            rows.push_back({{"modeKey", text(result.fields, "modeKey")},
                            {"testRealAccuracy", text(result.fields, "testRealAccuracy")},
                            {"songDataName", text(result.fields, "songDataName")},
                            {"songDataId", text(result.fields, "songDataId")}});
        }
    }
    return ok(rows);
}

TestBackend::Reply TestBackend::rhythmMaxList(const Call& call) {
    // Keyed by level and model type together, so the same level played in two types keeps two best
    // scores. The map also sorts the rows by level and then by type.
    std::map<std::pair<long long, long long>, long long> best;
    for (const StoredResult& result : store_->results("rhythm")) {
        if (result.memberId == *call.memberId) {
            long long& score =
                best[{number(result.fields, "level"), number(result.fields, "modelType")}];
            score = std::max(score, number(result.fields, "score"));
        }
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [key, score] : best) {
        rows.push_back({{"level", key.first}, {"score", score}, {"modelType", key.second}});
    }
    return ok(rows);
}

// Adds up the mode's results per member and returns the first 100 rows, ordered by number of
// results or by total score. With results of 10 and 20 for one member and 50 for another, the
// total puts the second first (50 against 30) and the count puts the first first (2 against 1).
// Nothing is cached, so each call reflects the store as it is.
nlohmann::json TestBackend::rankingRows(const std::string& mode, bool byCount) const {
    struct Entry {
        long long total = 0;
        long long count = 0;
        // Below 0, so that a first result with score 0 still sets the best level.
        long long best = -1;
        std::string bestLevel;
    };
    std::map<std::string, Entry> entries;
    for (const RankedResult& result :
         store_->rankedResults(mode, rankingScoreField(mode), rankingLevelField(mode))) {
        if (result.memberId.empty()) {
            continue;
        }
        Entry& entry = entries[result.memberId];
        // Values that are not numbers or are out of range count as 0 in the total, but the result
        // still adds to the count.
        const long long score = numberText(result.score);
        entry.total += score;
        ++entry.count;
        // A strict comparison, so among equal scores the level of the one met first stays.
        if (score > entry.best) {
            entry.best = score;
            entry.bestLevel = result.level;
        }
    }
    std::vector<std::pair<std::string, Entry>> ordered(entries.begin(), entries.end());
    // The entries come from a map sorted by member id, and a stable sort keeps that order among
    // equals, so ties come out the same way each time.
    std::stable_sort(ordered.begin(), ordered.end(), [byCount](const auto& a, const auto& b) {
        return byCount ? a.second.count > b.second.count : a.second.total > b.second.total;
    });
    nlohmann::json rows = nlohmann::json::array();
    int place = 0;
    for (const auto& [memberId, entry] : ordered) {
        // Results whose member is no longer found keep their row, with the id filled in and an
        // empty name and picture.
        const Member member =
            store_->memberById(memberId).value_or(Member{memberId, "", "", "", ""});
        // Places are counted up row by row, so members with equal scores get different ones here,
        // unlike in songMaxList().
        rows.push_back({{"rankNumber", ++place},
                        {"score", byCount ? entry.count : entry.total},
                        {"mostKey", entry.bestLevel},
                        {"mostValue", std::to_string(entry.best)},
                        {"id", memberId},
                        {"nickName", member.nickName},
                        {"headImage", member.headImgUrl},
                        {"bothScore", entry.total}});
        if (place == 100) {
            break;
        }
    }
    return rows;
}

TestBackend::Reply TestBackend::ranking(const std::string& mode) {
    return ok(
        {{"ranking100", rankingRows(mode, false)}, {"hardWorking100", rankingRows(mode, true)}});
}

// Picks the member's row out of both finished rankings. A member has at most one row in each, so a
// list holds one row or none, and it is empty for a member who has no results or stands beyond
// place 100.
TestBackend::Reply TestBackend::rankingMySelf(const Call& call, const std::string& mode) {
    const auto own = [&](bool byCount) {
        nlohmann::json mine = nlohmann::json::array();
        for (const auto& row : rankingRows(mode, byCount)) {
            if (row["id"] == *call.memberId) {
                mine.push_back(row);
            }
        }
        return mine;
    };
    return ok({{"rankingMySelfList", own(false)}, {"hardWorkingMySelfList", own(true)}});
}

// Builds ten keys such as "singleRankingMySelf" and "singleHardWorkingMySelf". A key is present
// even when the member has no row, with null as its value.
TestBackend::Reply TestBackend::allRankingsMySelf(const Call& call) {
    nlohmann::json result = nlohmann::json::object();
    for (const std::string mode : {"single", "rhythm", "stave", "song", "chord"}) {
        for (const bool byCount : {false, true}) {
            nlohmann::json mine = nullptr;
            for (const auto& row : rankingRows(mode, byCount)) {
                if (row["id"] == *call.memberId) {
                    mine = row;
                }
            }
            result[mode + (byCount ? "HardWorkingMySelf" : "RankingMySelf")] = mine;
        }
    }
    return ok(result);
}

TestBackend::Reply TestBackend::shareContent(const Call& call) {
    const nlohmann::json rows = rankingRows("single", false);
    // A place of 0 means that the member is not in the single ranking.
    long long place = 0, studied = 0, useTime = 0;
    for (const auto& row : rows) {
        if (row["id"] == *call.memberId) {
            place = row["rankNumber"].get<long long>();
        }
    }
    // The place comes from single results alone, while the number of studies and the time cover
    // all five modes. A result without studyUseTime adds 0.
    for (const std::string mode : {"single", "rhythm", "stave", "song", "chord"}) {
        for (const StoredResult& result : store_->results(mode)) {
            if (result.memberId == *call.memberId) {
                ++studied;
                useTime += number(result.fields, "studyUseTime");
            }
        }
    }
    const long long members = static_cast<long long>(rows.size());
    // The percentage of ranked members placed behind this one, cut to a whole number: first of 4
    // gives 3 * 100 / 4 = 75. Multiplying first keeps the integer division from giving 0, and the
    // checks avoid dividing by an empty ranking.
    const long long outnumber = place > 0 && members > 0 ? (members - place) * 100 / members : 0;
    return ok({{"outnumber", outnumber},
               {"maxNumber", place},
               {"studyNumber", studied},
               {"sumUseTime", useTime}});
}

// Registers the member but issues no token; that takes a loginOAuth() call afterwards.
TestBackend::Reply TestBackend::registerWx(const Call& call) {
    const ReceivedRequest& r = call.request;
    const Member member = store_->registerMember({"", r.field("openId").value_or(""), "",
                                                  r.field("nickName").value_or(""),
                                                  r.field("headImgUrl").value_or("")});
    return ok({{"openId", member.openId}});
}

TestBackend::Reply TestBackend::registerApple(const Call& call) {
    const ReceivedRequest& r = call.request;
    const Member member = store_->registerMember(
        {"", "", r.field("appleUserId").value_or(""), r.field("nickName").value_or(""), ""});
    return ok({{"appleUserId", member.appleUserId}});
}

// An unknown account is refused with status 200 and not with 401, so a client can tell "not
// registered" from an expired login.
TestBackend::Reply TestBackend::loginOAuth(const Call& call) {
    const auto member = store_->findMember(call.request.field("loginType").value_or(""),
                                           call.request.field("oauthId").value_or(""));
    if (!member) {
        return refused("用户未注册");
    }
    return ok({{"token", store_->issueToken(member->id)},
               {"member",
                {{"id", member->id},
                 {"openId", member->openId},
                 {"appleUserId", member->appleUserId},
                 {"nickName", member->nickName},
                 {"headImgUrl", member->headImgUrl}}}});
}

TestBackend::Reply TestBackend::cacheData(const Call& call) {
    std::map<std::string, long long> byInstrument, byModeKey;
    for (const StoredResult& result : store_->results("single")) {
        if (result.memberId == *call.memberId) {
            // The entry starts at 0 and rises to the highest level seen. Single results are
            // grouped by instrument, and stave results by mode key further down.
            long long& level = byInstrument[text(result.fields, "musicalInstruments")];
            level = std::max(level, number(result.fields, "level"));
        }
    }
    for (const StoredResult& result : store_->results("stave")) {
        if (result.memberId == *call.memberId) {
            long long& level = byModeKey[text(result.fields, "modeKey")];
            level = std::max(level, number(result.fields, "level"));
        }
    }
    nlohmann::json levels = nlohmann::json::array(), modeKeys = nlohmann::json::array();
    for (const auto& [instrument, level] : byInstrument) {
        // The reply spells the key musical_instruments, while the upload field is
        // musicalInstruments.
        levels.push_back({{"musical_instruments", instrument}, {"maxLevel", level}});
    }
    for (const auto& [modeKey, level] : byModeKey) {
        modeKeys.push_back({{"modeKey", modeKey}, {"maxLevel", level}});
    }
    return ok({{"maxLevelList", levels}, {"maxLevelModeKeyList", modeKeys}});
}

TestBackend::Reply TestBackend::lastTenSingle(const Call& call) {
    std::vector<StoredResult> own;
    for (const StoredResult& result : store_->results("single")) {
        if (result.memberId == *call.memberId) {
            own.push_back(result);
        }
    }
    nlohmann::json rows = nlohmann::json::array();
    // Walks backwards from the end of the store's list, so the result listed last becomes the
    // first row, and stops after ten.
    for (auto result = own.rbegin(); result != own.rend() && rows.size() < 10; ++result) {
        rows.push_back({{"createDate", result->createDate},
                        {"level", text(result->fields, "level")},
                        {"rightNote", text(result->fields, "rightNote")},
                        {"errorNote", text(result->fields, "errorNote")},
                        {"combo", text(result->fields, "combo")},
                        {"score", text(result->fields, "score")}});
    }
    return ok(rows);
}

TestBackend::Reply TestBackend::version() {
    // A preset version result replaces the default one here, after the required fields were
    // checked. One given through setResult() is answered earlier, in dispatch(), without that
    // check.
    if (versionResult_) {
        return ok(*versionResult_);
    }
    // The reply's result is an array holding the newest release.
    return ok(nlohmann::json::array({{{"version", latestVersion_},
                                      {"apkUrl", fileUrl("app.apk")},
                                      {"apkSize", std::to_string(files().at("app.apk").size())},
                                      {"content", "修复了一些问题"},
                                      {"enforced", 0}}}));
}

// A logged-in member's feedback is theirs by the token; without a login the field names the
// machine.
std::string TestBackend::feedbackOwner(const Call& call) {
    // The token also wins on the paths that need no login, so a logged-in member who uses them
    // still reads and writes their own feedback.
    return call.memberId ? *call.memberId : call.request.field("memberId").value_or("");
}

TestBackend::Reply TestBackend::feedbackAdd(const Call& call) {
    store_->addFeedback(feedbackOwner(call), call.request.field("content").value_or(""));
    return ok();
}

TestBackend::Reply TestBackend::feedbackList(const Call& call) {
    // The rows carry the owner found here and not the memberId of the form, so a member who sends
    // "x" gets their own id back.
    const std::string machineCode = feedbackOwner(call);
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& [date, content] : store_->feedback(machineCode)) {
        rows.push_back({{"memberId", machineCode}, {"createDate", date}, {"content", content}});
    }
    return ok(rows);
}

}  // namespace backend
