/*
 * Runs the update offer from the version check to the install request. A test backend reports a
 * release, the home scene or a direct call asks for it, and the popup's button downloads the
 * package from a local server into the data folder and passes its path to the host. Tests judge
 * the outcome by three things: whether the popup stands, what file is left, and which install
 * requests the host recorded. The backend's reply has to be set before home boots, because that
 * boot makes the first check. InitApplication::ResetForTests() comes before each further boot
 * within one test.
 */
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/ui/Controls.h"
#include "shell/MountAPKInstall.h"
#include "tests/net/LocalServer.h"
#include "tests/shell/HomeSceneFixture.h"

namespace {

constexpr const char* kPopupName = "UpdatePopup";
// Ends in a slash so that a control's name can be appended directly.
constexpr const char* kPanel = "Canvas/UpdatePopup(Clone)/Window/Panel/";
const std::string kPackage = std::string("PK\x03\x04", 4) + " the new release";

// Serves the package; tells whether a request carried the access token.
class PackageServer {
  public:
    // All routes are in place before start(), so no request can meet a server that lacks them.
    PackageServer() {
        server.routes().Get("/app.apk",
                            [this](const httplib::Request& req, httplib::Response& res) {
                                // Stays true once set, so one request with the token among several
                                // is enough to be noticed.
                                sawToken = sawToken || req.has_header("X-Access-Token");
                                res.set_content(kPackage, "application/octet-stream");
                            });
        // Answers late enough for the popup to go first.
        server.routes().Get("/slow.apk", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content(kPackage, "application/octet-stream");
        });
        server.routes().Get("/gone.apk", [](const httplib::Request&, httplib::Response& res) {
            // The error reply has a body on purpose: a download that ignored the status would
            // leave a file behind.
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.start();
    }
    std::string url(const std::string& path) const { return server.url(path); }

    LocalServer server;
    // Written while the server handles a request and read by the test, hence atomic.
    std::atomic<bool> sawToken = false;
};

// Builds the reply as an array with one release object. The size is a string of digits by default
// and is taken as JSON so that a test can pass a malformed one; `enforced` is 0 or 1 in valid
// replies.
nlohmann::json Release(const std::string& url, int enforced = 0,
                       const nlohmann::json& size = "1234") {
    return nlohmann::json::array({{{"version", "1.1.0"},
                                   {"apkUrl", url},
                                   {"apkSize", size},
                                   {"content", "1. 新增和弦练习\n2. 修复了一些问题"},
                                   {"enforced", enforced}}});
}

class UpdateTest : public HomeSceneFixture {
  protected:
    UpdateTest() { notFirstRun(); }

    bool offered() { return popup(kPopupName) != nullptr; }

    // Boots home with the release offered and waits until its popup stands.
    void offer(const nlohmann::json& result) {
        // Must come before bootHome(), whose version check already reads it.
        backend.setVersionResult(result);
        ASSERT_TRUE(bootHome());
        ASSERT_TRUE(waitFor([this] { return offered(); }));
        driver.seconds(0.5f);
    }

    // Uses the application's own file name, so the tests follow if it changes.
    std::filesystem::path packageFile() const { return folder / MountAPKInstall::kPackageFile; }

    // Downloads through the update button until the popup is gone.
    void download() {
        ASSERT_TRUE(driver.click(std::string(kPanel) + "UpdateButton"));
        // The popup closes after a failed download as well as after a good one, so this wait
        // serves both kinds of test.
        ASSERT_TRUE(waitFor([this] { return !offered(); }));
    }

    // The package file holds the served bytes and only its owner may read it.
    void expectNewPackage() {
        std::ifstream in(packageFile(), std::ios::binary);
        std::stringstream bytes;
        // A missing file leaves the stream empty, which then fails the comparison with the served
        // bytes.
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), kPackage);
        struct stat info {};
        ASSERT_EQ(::stat(packageFile().c_str(), &info), 0);
        // The mask drops the file type bits from st_mode; 0600 is read and write for the owner and
        // nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }

    PackageServer packages;
};

TEST_F(UpdateTest, AnOfferedUpdateDownloadsOwnerOnlyAndTheStandInInstallsNothing) {
    // With a stored login, the sawToken check at the end shows that the login's token is not sent
    // along to the package's server.
    storeLogin("open-update", true);
    offer(Release(packages.url("/app.apk")));
    EXPECT_EQ(driver.text(std::string(kPanel) + "UpdateContent"),
              "1. 新增和弦练习\n2. 修复了一些问题");
    EXPECT_TRUE(driver.active(std::string(kPanel) + "NotUpdateButton"));
    EXPECT_FALSE(driver.active(std::string(kPanel) + "UpdateSlider"));
    EXPECT_FALSE(driver.active(std::string(kPanel) + "ProgressText"));
    EXPECT_EQ(received("/mvapi/apkupdate/version"), 1u);
    EXPECT_EQ(backend.received("/mvapi/apkupdate/version")[0].field("version"), "1.0.0");
    shoot("home-update-offered");

    ASSERT_TRUE(driver.click(std::string(kPanel) + "UpdateButton"));
    // Checked before waiting for the download, since the buttons must give way to the progress bar
    // as soon as it starts.
    EXPECT_FALSE(driver.active(std::string(kPanel) + "UpdateButton"));
    EXPECT_FALSE(driver.active(std::string(kPanel) + "NotUpdateButton"));
    EXPECT_TRUE(driver.active(std::string(kPanel) + "UpdateSlider"));
    shoot("home-update-downloading");
    // Waits for the install request and not for the popup to go, because the progress text below
    // can only be read while the popup stands.
    ASSERT_TRUE(waitFor([&] { return !host.installRequests().empty(); }));
    EXPECT_EQ(driver.text(std::string(kPanel) + "ProgressText"), "100%");
    EXPECT_EQ(host.installRequests(), std::vector<std::string>{packageFile().string()});
    EXPECT_TRUE(logged(device::HostActivity::kNoInstaller));
    ASSERT_TRUE(waitFor([this] { return !offered(); }));

    expectNewPackage();
    EXPECT_FALSE(packages.sawToken);
    // Nothing but the package itself is left in the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The dot at the end matters: it matches leftovers such as "test.apk.x" but not "test.apk"
        // itself.
        EXPECT_EQ(entry.path().filename().string().find("test.apk."), std::string::npos)
            << entry.path();
    }
}

TEST_F(UpdateTest, ALaterDownloadOverwritesThePackage) {
    // An older file with wider rights is in place first, so expectNewPackage() shows both that its
    // bytes are replaced and that 0644 becomes 0600.
    std::ofstream(packageFile()) << "an older package";
    ::chmod(packageFile().c_str(), 0644);
    offer(Release(packages.url("/app.apk")));
    download();
    expectNewPackage();
}

TEST_F(UpdateTest, AFailedDownloadWritesNothingAndClosesThePopup) {
    const std::string cases[] = {
        packages.url("/gone.apk"),  // status 404
        "file:///etc/hostname",     // neither http nor https
        "ftp://127.0.0.1/app.apk",
        "",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        InitApplication::ResetForTests();
        // offer() expects the popup even for these addresses: the url is judged only when the
        // download starts.
        offer(Release(url));
        download();
        EXPECT_FALSE(std::filesystem::exists(packageFile()));
        EXPECT_TRUE(host.installRequests().empty());
    }
}

TEST_F(UpdateTest, AnEnforcedUpdateShowsOnlyTheUpdateButtonInTheMiddle) {
    offer(Release(packages.url("/app.apk"), 1));
    EXPECT_FALSE(driver.active(std::string(kPanel) + "NotUpdateButton"));
    EXPECT_TRUE(driver.active(std::string(kPanel) + "UpdateButton"));
    // With its neighbour hidden, the lone button moves to the centre.
    EXPECT_EQ(driver.object(std::string(kPanel) + "UpdateButton")->transform().localPosition().x,
              0);
}

TEST_F(UpdateTest, SkippingFromHomeStoresTheVersionAndLaterHomeStartsStaySilent) {
    offer(Release(packages.url("/app.apk")));
    ASSERT_TRUE(driver.click(std::string(kPanel) + "NotUpdateButton"));
    ASSERT_TRUE(waitFor([this] { return !offered(); }));
    EXPECT_EQ(CacheDataOther::Instance().getCacheString(
                  CacheDataOther::MODEL_STRING_OTHER_NOT_UPDATE_VERSION),
              "1.1.0");

    // A new run asks again but shows nothing for the skipped version...
    InitApplication::ResetForTests();
    ASSERT_TRUE(bootHome());
    // One check came from the boot inside offer(), the second from this one.
    ASSERT_TRUE(waitFor([this] { return received("/mvapi/apkupdate/version") == 2; }));
    settle();
    driver.seconds(0.5f);
    EXPECT_FALSE(offered());
    // False is the state after a finished check, so the skipped version was asked for and
    // answered, not left out.
    EXPECT_FALSE(InitApplication::Instance().checkedUpdateBool);

    // ...while the profile's check shows it, and skipping there stores nothing.
    CacheDataOther::Instance().setCacheString(CacheDataOther::MODEL_STRING_OTHER_NOT_UPDATE_VERSION,
                                              "1.0.9");
    InitApplication::Instance().checkedUpdateBool = true;
    InitApplication::Instance().checkUpdateVersion(false, {});
    ASSERT_TRUE(waitFor([this] { return offered(); }));
    driver.seconds(0.5f);
    ASSERT_TRUE(driver.click(std::string(kPanel) + "NotUpdateButton"));
    EXPECT_EQ(CacheDataOther::Instance().getCacheString(
                  CacheDataOther::MODEL_STRING_OTHER_NOT_UPDATE_VERSION),
              "1.0.9");
}

TEST_F(UpdateTest, VersionRepliesThatOfferNothing) {
    struct Case {
        const char* name;
        std::function<void(backend::TestBackend&)> setUp;
        bool checked;       // the run's check counts as done
        bool continuation;  // the caller's continuation ran
    };
    const Case cases[] = {
        {"no newer version",
         [](backend::TestBackend& b) { b.setVersionResult(nlohmann::json::array()); }, true, true},
        {"no array", [](backend::TestBackend& b) { b.setVersionResult("none"); }, true, true},
        {"refused",
         [](backend::TestBackend& b) {
             b.inject(backend::TestBackend::Fault::Refuse, "/mvapi/apkupdate/version");
         },
         false, false},
        {"not json",
         [](backend::TestBackend& b) {
             b.inject(backend::TestBackend::Fault::BadJson, "/mvapi/apkupdate/version");
         },
         false, false},
        {"size not a number",
         [](backend::TestBackend& b) { b.setVersionResult(Release("https://x/a.apk", 0, "12MB")); },
         false, false},
        {"enforced not a whole number",
         [this](backend::TestBackend& b) {
             // Starts from a valid release and spoils one field, so nothing else can be the reason
             // for the refusal.
             auto release = Release(packages.url("/app.apk"));
             release[0]["enforced"] = 0.5;
             b.setVersionResult(release);
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitApplication::ResetForTests();
        backend.clearFaults();
        c.setUp(backend);
        // The backend's count runs on over the rounds, so each round measures from here: home's
        // check makes it before + 1, the direct one before + 2.
        const std::size_t before = received("/mvapi/apkupdate/version");
        // The home start's own check is answered first.
        ASSERT_TRUE(bootHome());
        ASSERT_TRUE(waitFor([&] { return received("/mvapi/apkupdate/version") == before + 1; }));
        settle();
        bool continued = false;
        // As the profile's update button asks.
        InitApplication::Instance().checkedUpdateBool = true;
        InitApplication::Instance().checkUpdateVersion(false, [&] { continued = true; });
        ASSERT_TRUE(waitFor([&] { return received("/mvapi/apkupdate/version") == before + 2; }));
        settle();
        driver.seconds(0.5f);
        EXPECT_FALSE(offered());
        // The flag is cleared when a check is done, hence the negation. A refused or malformed
        // reply leaves it set, and the continuation does not run.
        EXPECT_EQ(!InitApplication::Instance().checkedUpdateBool, c.checked);
        EXPECT_EQ(continued, c.continuation);
    }
}

TEST_F(UpdateTest, ASecondCheckWhileOneIsPendingOpensOnePopup) {
    backend.setVersionResult(Release(packages.url("/app.apk")));
    // Holds back one request only, so home's check is still pending when the second one is asked
    // for.
    backend.inject(backend::TestBackend::Fault::Stall, "/mvapi/apkupdate/version", 1);
    ASSERT_TRUE(bootHome());
    ASSERT_TRUE(waitFor([this] { return backend.stalledCount() == 1; }));
    InitApplication::Instance().checkUpdateVersion(false, {});
    backend.releaseStalled();
    settle();
    driver.seconds(0.5f);
    settle();
    // The second call must not send a request of its own, neither while the first is pending nor
    // after its release.
    EXPECT_EQ(received("/mvapi/apkupdate/version"), 1u);
    EXPECT_EQ(driver.engine().findObjectsOfType<MountAPKInstall>().size(), 1u);
}

TEST_F(UpdateTest, ADownloadWhosePopupIsGoneInstallsNothing) {
    offer(Release(packages.url("/slow.apk")));
    ASSERT_TRUE(driver.click(std::string(kPanel) + "UpdateButton"));
    // The route answers after 300 ms, so the popup is gone before the package arrives.
    driver.engine().destroy(*popup(kPopupName));
    driver.frames(1);
    ASSERT_EQ(popup(kPopupName), nullptr);
    // Gives the late reply time to arrive; otherwise the checks below could pass merely by looking
    // too early.
    settle();
    driver.seconds(0.5f);
    EXPECT_TRUE(host.installRequests().empty());
    EXPECT_FALSE(std::filesystem::exists(packageFile()));
}

}  // namespace
