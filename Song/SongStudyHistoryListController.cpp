/*
 * Lists a logged-in learner's past results, one item per song name with stars under each key
 * played. The request made in start answers into songStudyDataCallBack, which has ParseGroups sort
 * the rows by song and then either builds the items or shows the notice box. That one box serves
 * both the learner who is not logged in and the one without results, and showNothing changes its
 * text for the second case.
 */
#include "Song/SongStudyHistoryListController.h"

#include <algorithm>

#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/Http/ResponseEnvelope.h"
#include "foundation/Http/SongHttp.h"
#include "foundation/Util/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "score/ModeAndKey.h"

namespace {

// The accuracy a star of a key needs, Star1 to Star3.
constexpr float kStarAccuracy[] = {60, 75, 90};

// Accuracy and key decide whether a row counts, because the stars cannot be placed without them. A
// missing song id or name is accepted and stays empty in the record.
std::optional<SongBean> ReadRecord(const nlohmann::json& row) {
    if (!row.is_object()) {
        return std::nullopt;
    }
    const auto text = [&row](const char* name) { return ResponseEnvelope::MemberText(row, name); };
    const auto accuracyText = text("testRealAccuracy");
    const auto accuracy = accuracyText ? NumberText::ParseFloat(*accuracyText) : std::nullopt;
    const auto modeKey = text("modeKey");
    if (!accuracy || !modeKey || !ModeAndKey::Parse(*modeKey)) {
        return std::nullopt;
    }
    SongBean record;
    record.ModeKey(modeKey);
    record.SongDataId(text("songDataId"));
    record.SongDataName(text("songDataName"));
    record.TestRealAccuracy(*accuracy);
    return record;
}

}  // namespace

void SongStudyHistoryListController::start() {
    // Both start hidden, so that whatever state the scene was saved in, only the part chosen below
    // appears.
    if (auto* box = noLoginBox.get()) {
        box->setActive(false);
    }
    if (auto* list = scrollView.get()) {
        list->setActive(false);
    }
    if (!CacheDataUser::Instance().isLogin()) {
        if (auto* box = noLoginBox.get()) {
            box->setActive(true);
        }
        // Nothing is requested without a login, and the box keeps the text it has in the scene.
        return;
    }
    // The reply may come after the popup is gone; the handle then no longer locks and the reply is
    // dropped.
    engine::Ref<SongStudyHistoryListController> weak = handle<SongStudyHistoryListController>();
    SongHttp::Instance().findStudyData([weak](bool status, const std::string& message) {
        if (auto self = weak.lock()) {
            self->songStudyDataCallBack(status, message);
        }
    });
    if (auto* list = scrollView.get()) {
        list->setActive(true);
    }
}

// Songs keep the order in which they first appear: rows of A, B, A give A with two records and B
// with one. Grouping goes by name alone, so different ids with one name share an item, and rows
// without a name share the empty one. A reply that cannot be read gives no groups.
std::vector<SongStudyHistoryListController::Group> SongStudyHistoryListController::ParseGroups(
    const std::string& message) {
    std::vector<Group> groups;
    const auto rows = ResponseEnvelope::ResultRows(message);
    if (!rows) {
        return groups;
    }
    for (const nlohmann::json& row : *rows) {
        std::optional<SongBean> record = ReadRecord(row);
        if (!record) {
            continue;
        }
        // Taken as a copy, since the record is moved into its group below.
        const std::string name = record->SongDataName().value_or("");
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.first == name; });
        if (group == groups.end()) {
            // insert may reallocate the vector, so the iterator it returns replaces the old one.
            group = groups.insert(groups.end(), Group{name, {}});
        }
        group->second.push_back(std::move(*record));
    }
    return groups;
}

void SongStudyHistoryListController::songStudyDataCallBack(bool status,
                                                           const std::string& message) {
    // A failed request, an unreadable reply and an empty history all end as an empty list and show
    // the same notice.
    const std::vector<Group> groups = status ? ParseGroups(message) : std::vector<Group>{};
    if (!groups.empty()) {
        createItemScenob(groups);
        return;
    }
    showNothing();
}

void SongStudyHistoryListController::showNothing() {
    if (auto* box = noLoginBox.get()) {
        box->setActive(true);
        engine::GameObject* handleText = box->find("HandleText");
        if (auto* text = handleText ? handleText->getComponent<ui::Text>() : nullptr) {
            text->setText(kNothingYet);
        }
    }
    if (auto* list = scrollView.get()) {
        list->setActive(false);
    }
}

// Adds copies under the content without removing earlier ones, so it expects to be called once per
// list.
void SongStudyHistoryListController::createItemScenob(const std::vector<Group>& groups) {
    engine::GameObject* list = content.get();
    if (list == nullptr) {
        return;
    }
    for (std::size_t count = 0; count < groups.size(); ++count) {
        engine::GameObject* copy = engine().instantiate(item, &list->transform());
        // If the template cannot be copied for one group, the remaining groups are given up as
        // well.
        if (copy == nullptr) {
            return;
        }
        copy->setName("SongNameItem" + std::to_string(count));
        copy->setActive(true);
        engine::GameObject* nameObject = copy->find("Song Name");
        if (auto* name = nameObject ? nameObject->getComponent<ui::Text>() : nullptr) {
            name->setText(groups[count].first);
        }
        // Set after the copy has its parent, so the item has scale 1 relative to the list.
        copy->transform().setLocalScale({1, 1, 1});
        const engine::Vec3 at = copy->transform().localPosition();
        copy->transform().setLocalPosition({at.x, at.y, 1});
        for (const SongBean& record : groups[count].second) {
            const std::string key = ModeAndKey::ParseOrDefault(record.ModeKey().value_or("")).key;
            engine::GameObject* stars = copy->find("KeyAndStarBox/" + key);
            // A key without a star box in the template is skipped; the song's other records still
            // count.
            if (stars == nullptr) {
                continue;
            }
            // Stars are switched on here and not off, so the best record of a key decides,
            // whatever the order: 62 and then 91 light all three, and so do 91 and then 62. The
            // limits are inclusive, so exactly 75 lights two.
            for (int star = 0; star < 3; ++star) {
                engine::GameObject* object = stars->find("Star" + std::to_string(star + 1));
                auto* image = object ? object->getComponent<ui::Image>() : nullptr;
                if (image != nullptr && record.TestRealAccuracy() >= kStarAccuracy[star]) {
                    image->sprite = starImageSprite;
                }
            }
        }
    }
}
