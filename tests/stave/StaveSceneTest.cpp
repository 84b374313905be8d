
namespace {

class BadTemplateTest : public StaveSceneFixture {
  protected:
    // The scene reads its template from a data folder holding `content` as staveDemo.xml
    // (none at all when content is empty).
    void useTemplate(const std::string& content) {
        if (!content.empty()) {
            std::ofstream(badData.path() / "staveDemo.xml") << content;
        }
        platform::Services table = platform::Services::current();
        table.shippedFiles = &badShipped;
        platform::Services::install(table);
    }

    TempFolder badData;
    net::ShippedFiles badShipped{badData.path()};
};

TEST_F(BadTemplateTest, ATemplateThatCannotBeUsedShowsNoStaffAndSaysSo) {
    const std::string cases[] = {
        "",                                                          // missing
        "<score-partwise><part id=\"P1\"><measure>",                 // malformed
        "<?xml version=\"1.0\"?><score-partwise></score-partwise>",  // no measures
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        useTemplate(content);
        bootStave();
        EXPECT_FALSE(driver.active("Canvas/PlayButton"));
        EXPECT_FALSE(driver.object("Canvas/StaveView/FightLine"));
        EXPECT_EQ(driver.text("Canvas/TopBar/StatusText"), "练习乐谱读取失败");
        // Nothing to start: the button's handler does nothing either.
        controller().StartButtonClick();
        driver.seconds(2);
        EXPECT_FALSE(controller().RunEnded());
        driver.engine().loadScene("Home");
        driver.frames(1);
        EXPECT_TRUE(CacheDataStave::Instance().GetNotSubmitBeanList().empty());
    }
}

}  // namespace
