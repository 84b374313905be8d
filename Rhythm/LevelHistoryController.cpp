/*
 * Fills the two tabs of the level list from one request and marks the learner's records from a
 * second one. The second request is sent only after the items have been built, because mark finds
 * an item by the name buildItem gave it. The login state is read once in start and decides whether
 * records are asked for at all. Clicking an item stores its hands mode and level in the user
 * settings and reloads the scene.
 */
#include "Rhythm/LevelHistoryController.h"

#include "Rhythm/RhythmModel.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/CacheUserParameter.h"
#include "foundation/Http/ResponseEnvelope.h"
#include "foundation/Http/RhythmHttp.h"
#include "foundation/Util/NumberText.h"
#include "foundation/Util/StatlyManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

// These enum values are compared with the modelType of the replies, so renumbering HandsModel
// would put levels under the wrong tab or under none.
constexpr int kRightHandType = static_cast<int>(RhythmModel::HandsModel::Right);
constexpr int kBothHandsType = static_cast<int>(RhythmModel::HandsModel::Both);
const engine::Color kRecordNameColor = engine::Color::rgb(0xFCF4F6);
const engine::Color kRecordLabelColor = engine::Color::rgb(0x9EFC8F);
const engine::Color kRecordDataColor = engine::Color::rgb(0xFDF0AF);
constexpr int kRecordDataSize = 55;

ui::Text* TextAt(engine::GameObject& item, const char* path) {
    engine::GameObject* child = item.find(path);
    return child ? child->getComponent<ui::Text>() : nullptr;
}

// A missing member and a text that is not a number both give nothing, so one test covers both.
std::optional<int> IntMember(const nlohmann::json& entry, const char* name) {
    const auto text = ResponseEnvelope::MemberText(entry, name);
    return text ? NumberText::ParseInt(*text) : std::nullopt;
}

// The entries of the reply's "result" when it is a non-empty array.
std::optional<nlohmann::json> ResultRows(const std::string& message) {
    const auto envelope = ResponseEnvelope::ParseObject(message);
    if (!envelope) {
        return std::nullopt;
    }
    const auto result = envelope->find("result");
    // An empty array counts as no result, just like a reply that cannot be parsed.
    if (result == envelope->end() || !result->is_array() || result->empty()) {
        return std::nullopt;
    }
    return *result;
}

}  // namespace

void LevelHistoryController::start() {
    const RhythmModel::HandsModel hands = RhythmModel::Instance().CurrenMode();
    // Only the toggle of the current mode is switched on; a mode other than right or both leaves
    // the two toggles as the scene has them.
    if (auto toggle = rightHandToggle.lock(); toggle && hands == RhythmModel::HandsModel::Right) {
        toggle->setIsOn(true);
    }
    if (auto toggle = bothHandToggle.lock(); toggle && hands == RhythmModel::HandsModel::Both) {
        toggle->setIsOn(true);
    }
    // Has to be set before the request goes out, since buildItem and SongListCallBack read it when
    // the reply arrives.
    islogin = CacheDataUser::Instance().isLogin();
    if (auto* tips = tipsText.get()) {
        tips->setActive(!islogin);
    }
    // The reply may come after the scene has been left or reloaded. The weak handle then fails to
    // lock and the reply is dropped.
    engine::Ref<LevelHistoryController> weak = handle<LevelHistoryController>();
    RhythmHttp::Instance().GetRhythmLevelList([weak](bool status, const std::string& message) {
        if (auto self = weak.lock()) {
            self->SongListCallBack(status, message);
        }
    });
    StatlyManager::Event("rhythm", "打开节奏等级");
}

std::vector<RhythmLevelBean> LevelHistoryController::ParseLevels(const std::string& message) {
    std::vector<RhythmLevelBean> levels;
    const auto rows = ResultRows(message);
    if (!rows) {
        return levels;
    }
    for (const auto& entry : *rows) {
        if (!entry.is_object()) {
            continue;
        }
        const auto type = IntMember(entry, "modelType");
        const auto number = IntMember(entry, "levelNumber");
        // Type and number are required, and level numbers start at 1, so a row with level 0 is
        // skipped. A missing name merely becomes empty text.
        if (!type || !number || *number < 1) {
            continue;
        }
        RhythmLevelBean bean;
        bean.ModelType(*type);
        bean.LevelNumber(*number);
        bean.LevelName(ResponseEnvelope::MemberText(entry, "levelName").value_or(""));
        levels.push_back(std::move(bean));
    }
    return levels;
}

void LevelHistoryController::SongListCallBack(bool status, const std::string& message) {
    if (status) {
        int inRight = 0;
        int inBoth = 0;
        for (const RhythmLevelBean& bean : ParseLevels(message)) {
            // Each tab counts its own items: rows of type right, both, right get the places 0, 0
            // and 1. Other types get a 0 that is not used, as buildItem turns them away.
            buildItem(bean, bean.ModelType() == kRightHandType   ? inRight++
                            : bean.ModelType() == kBothHandsType ? inBoth++
                                                                 : 0);
        }
    } else if (auto* notFound = game404.get()) {
        notFound->setActive(true);
    }
    if (auto* wait = loading.get()) {
        wait->setActive(false);
    }
    // Reached after a failed level list too. A logged-in learner's records are then still
    // requested, but mark finds no items for them.
    if (!islogin) {
        return;
    }
    engine::Ref<LevelHistoryController> weak = handle<LevelHistoryController>();
    RhythmHttp::Instance().RhythmMaxList([weak](bool ok, const std::string& reply) {
        if (auto self = weak.lock()) {
            self->RhythmMaxListCallBack(ok, reply);
        }
    });
}

// Makes one item from the template and puts it at place indexInBox of its tab, counted from 0
// along the rows. If the type has no tab, the tab is gone or the template cannot be instantiated,
// no item appears.
void LevelHistoryController::buildItem(const RhythmLevelBean& bean, int indexInBox) {
    const bool right = bean.ModelType() == kRightHandType;
    const bool both = bean.ModelType() == kBothHandsType;
    // A hands mode without a tab is not offered.
    engine::GameObject* box = right ? rightHandBox.get() : both ? bothHandBox.get() : nullptr;
    engine::GameObject* item = box ? engine().instantiate(levelItem, &box->transform()) : nullptr;
    if (!item) {
        return;
    }
    // mark looks the item up by exactly this name, so the two must change together.
    item->setName("level" + std::to_string(bean.LevelNumber()));
    if (auto* number = TextAt(*item, "LevelNumber")) {
        number->setText(std::to_string(bean.LevelNumber()));
    }
    if (auto* name = TextAt(*item, "LevelName")) {
        name->setText(bean.LevelName().value_or(""));
    }
    if (auto* label = TextAt(*item, "LevelLabel")) {
        label->setText(right ? "单手" : "双手");
    }
    item->transform().setLocalScale({1, 1, 1});
    // Places are measured from the middle of the box, with the first item at the top left. With 5
    // columns, a pitch of 300 by 150 and a box of 1500 by 600, place 7 is column 2, row 1, which
    // gives x = -750 + 750 = 0 and y = 300 - 225 = 75.
    const int column = indexInBox % columns;
    const int row = indexInBox / columns;
    const engine::Vec2 size = box->transform().rectSize();
    item->transform().setLocalPosition(
        {-size.x / 2 + itemPitch.x * (static_cast<float>(column) + 0.5f),
         size.y / 2 - itemPitch.y * (static_cast<float>(row) + 0.5f), 1});
    item->setActive(true);
    // For a logged-in learner the record starts hidden, and mark shows it again on levels that
    // have one. Otherwise it stays as the template has it.
    if (islogin) {
        if (engine::GameObject* record = item->find("RecordBox")) {
            record->setActive(false);
        }
    }
    if (auto* button = item->getComponent<ui::Button>()) {
        engine::Ref<LevelHistoryController> weak = handle<LevelHistoryController>();
        // Type and level are copied into the listener, because the bean lives only as long as the
        // loop that builds the items.
        button->onClick.addListener([weak, type = bean.ModelType(), level = bean.LevelNumber()] {
            if (auto self = weak.lock()) {
                self->ChooseLevel(type, level);
            }
        });
    }
}

void LevelHistoryController::ChooseLevel(int modelType, int levelNumber) {
    const RhythmModel::HandsModel hands = static_cast<RhythmModel::HandsModel>(modelType);
    CacheUserParameter& settings = CacheUserParameter::Instance();
    // Mode, hands and level are stored before the scene is loaded again, so that the restarted
    // scene can find them. Loading the active index restarts the same scene.
    settings.SetCurrentModeAndKey(RhythmModel::kModeName, RhythmModel::HandsName(hands));
    settings.setModelCurrentLevel(RhythmModel::kModeName, levelNumber);
    engine().loadScene(engine().activeSceneIndex());
}

void LevelHistoryController::RhythmMaxListCallBack(bool status, const std::string& message) {
    // A failed request leaves the items unmarked and shows no message, as the list itself remains
    // usable.
    if (!status) {
        return;
    }
    const auto rows = ResultRows(message);
    if (!rows) {
        return;
    }
    for (const auto& entry : *rows) {
        if (!entry.is_object()) {
            continue;
        }
        // Level and type stay text, because mark compares them with names and numbers written as
        // text. A level sent as "03" would not match the item "level3". A missing score still
        // marks the level, with empty text.
        const auto level = ResponseEnvelope::MemberText(entry, "level");
        const auto type = ResponseEnvelope::MemberText(entry, "modelType");
        if (level && type) {
            mark(*level, *type, ResponseEnvelope::MemberText(entry, "score").value_or(""));
        }
    }
}

void LevelHistoryController::mark(const std::string& level, const std::string& modelType,
                                  const std::string& score) {
    engine::GameObject* box = modelType == std::to_string(kRightHandType)   ? rightHandBox.get()
                              : modelType == std::to_string(kBothHandsType) ? bothHandBox.get()
                                                                            : nullptr;
    if (!box) {
        return;
    }
    engine::GameObject* item = nullptr;
    // The search does not stop at the first match, so if two items of a tab have the same level
    // number, the last one is marked.
    for (engine::Transform* child : box->transform().children()) {
        if (child->gameObject().name() == "level" + level) {
            item = &child->gameObject();
        }
    }
    if (!item) {
        return;
    }
    // The item is recoloured before its record box is looked for, so a level with a record stands
    // out even if the template has no such box.
    if (auto* image = item->getComponent<ui::Image>()) {
        image->color = LabelClickColor;
    }
    if (auto* name = TextAt(*item, "LevelName")) {
        name->color = kRecordNameColor;
    }
    engine::GameObject* record = item->find("RecordBox");
    if (!record) {
        return;
    }
    record->setActive(true);
    if (auto* label = TextAt(*record, "RecordLabel")) {
        label->color = kRecordLabelColor;
    }
    if (auto* data = TextAt(*record, "RecordData")) {
        data->setText(score);
        data->fontSize = kRecordDataSize;
        data->color = kRecordDataColor;
    }
}
