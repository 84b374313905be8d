#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "foundation/Bean/RankingBean.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "shell/RankingModes.h"
#include "shell/RankingReply.h"

namespace ui {
class Toggle;
}

// What the two ranking popups share: a tab per mode with the member's own row above the top
// 100, each tab's list asked for once per opening, and the list scrolled to the member's row
// when they rank 5 to 100. The two kinds differ in their texts, their own rows and what an
// empty list does.
class BaseRankingController : public engine::Component {
  public:
    static constexpr float kRowHeight = 170;
    static constexpr float kScrollDelay = 0.5f;
    static constexpr float kScrollDuration = 1;

    // The template of a list row, copied for each row into the list's content.
    std::string rankingItemMatrice;
    engine::Ref<engine::GameObject> guestItem;
    engine::Ref<engine::GameObject> singleItem, rhythmItem, staveItem, songItem, chordItem;
    // The inactive row of each list's content, beside its "Loading": gone once the list is
    // laid out.
    engine::Ref<engine::GameObject> singleScrollViewItem, rhythmScrollViewItem, staveScrollViewItem,
        songScrollViewItem, chordScrollViewItem;
    engine::Ref<ui::Toggle> singleToggle, rhythmToggle, staveToggle, songToggle, chordToggle;
    int singleRankNumber = 0, rhythmRankNumber = 0, staveRankNumber = 0, songRankNumber = 0,
        chordRankNumber = 0;

    void SingleRankingChange() { RankingChange(moduleName::single); }
    void RhythmRamkingChange() { RankingChange(moduleName::rhythm); }
    void StaveRankingChange() { RankingChange(moduleName::stave); }
    void SongRankingChange() { RankingChange(moduleName::song); }
    void ChordRankingChange() { RankingChange(moduleName::chord); }

    // The reply to a mode's top-100 request: a list that reads is laid out in its tab; a
    // malformed one leaves the tab as it was.
    void rankingListCallBack(moduleName mode, bool ok, const std::string& text);

    void copySettingsFrom(const engine::Component& prototype) override;

  protected:
    void start() override;

    // "高手榜" or "肝帝榜", which the analytics events name.
    virtual const char* kindName() const = 0;
    // The reply member holding the kind's top 100.
    virtual const char* listMember() const = 0;
    // Fills the own rows of a logged-in member (and their rank numbers) as the kind does.
    virtual void startOwnRows() = 0;
    // The key of the kind's own places in RankingParams.
    virtual const char* ownKey(const RankingMode& mode) const = 0;
    // The score line and the second line of an own row.
    virtual void fillOwnLines(const RankingMode& mode, engine::GameObject& row,
                              const RankingBean& bean) = 0;
    virtual void fillListRow(moduleName mode, engine::GameObject& row,
                             const RankingReply::Row& value) = 0;
    // Whether an empty list leaves the tab loading, to be asked for again.
    virtual bool emptyListStaysLoading() const = 0;

    static constexpr moduleName kModes[] = {moduleName::single, moduleName::rhythm,
                                            moduleName::stave, moduleName::song, moduleName::chord};

    engine::GameObject* ownItem(moduleName mode) const;
    int& rankNumber(moduleName mode);
    // Fills each own row from the cached place under the kind's key and keeps its rank
    // number; a mode missing from the cache keeps its row as it is.
    void fillOwnRows();
    // The stored nickname and avatar on every own row.
    void fillOwnNames();
    // Nickname, avatar and rank badge of a list row.
    void fillListRowCommon(engine::GameObject& row, const RankingReply::Row& value);

  private:
    void RankingChange(moduleName mode);
    engine::Ref<engine::GameObject> scrollViewItem(moduleName mode) const;
    ui::Toggle* toggle(moduleName mode) const;
    void analyzeRanking100(moduleName mode, const std::vector<RankingReply::Row>& rows);
    // Stacks the shown rows from the top of the list's content, with no gap for removed ones.
    static void layOut(engine::Transform& content, const std::vector<engine::GameObject*>& rows);
    void scrollTo(engine::Transform& content, int index);
};
