#include "shell/ListContent.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "foundation/Util/RichTextUtil.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

engine::GameObject* ListContent::Append(engine::Transform& content,
                                        const std::string& itemTemplate) {
    engine::GameObject* item = content.gameObject().engine().instantiate(itemTemplate, &content);
    if (item) {
        item->transform().setLocalScale({1, 1, 1});
        item->setActive(true);
    }
    return item;
}

engine::GameObject* ListContent::Descendant(engine::GameObject& item, const std::string& name) {
    for (engine::Transform* child : item.transform().children()) {
        if (child->gameObject().name() == name) {
            return &child->gameObject();
        }
        if (engine::GameObject* found = Descendant(child->gameObject(), name)) {
            return found;
        }
    }
    return nullptr;
}

void ListContent::StackDown(engine::Transform& content, float spacing) {
    float y = 0;
    for (engine::Transform* child : content.children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        child->setAnchors({0.5f, 1}, {0.5f, 1});
        child->setPivot({0.5f, 1});
        child->setAnchoredPosition({0, -y});
        y += child->rectSize().y + spacing;
    }
    engine::Vec2 size = content.rectSize();
    size.y = std::max(0.f, y - spacing);
    content.setRectSize(size);
}

void ListContent::StackRight(engine::Transform& content, float spacing) {
    float x = 0;
    for (engine::Transform* child : content.children()) {
        if (!child->gameObject().activeSelf()) {
            continue;
        }
        child->setAnchors({0, 0.5f}, {0, 0.5f});
        child->setPivot({0, 0.5f});
        child->setAnchoredPosition({x, 0});
        x += child->rectSize().x + spacing;
    }
    engine::Vec2 size = content.rectSize();
    size.x = std::max(0.f, x - spacing);
    content.setRectSize(size);
}

std::vector<float> ListContent::LineWidths(const ui::Text& label) {
    std::vector<float> widths;
    std::string_view text = label.text;
    while (true) {
        const std::size_t end = text.find('\n');
        const int units = RichTextUtil::Instance().TextLength(text.substr(0, end));
        widths.push_back(static_cast<float>(units) * static_cast<float>(label.fontSize) / 2);
        if (end == std::string_view::npos) {
            return widths;
        }
        text.remove_prefix(end + 1);
    }
}

float ListContent::EstimatedWidth(const ui::Text& label) {
    const std::vector<float> widths = LineWidths(label);
    return *std::max_element(widths.begin(), widths.end());
}

int ListContent::EstimatedLines(const ui::Text& label) {
    const float width = std::max(1.f, label.transform().rectSize().x);
    int lines = 0;
    for (const float line : LineWidths(label)) {
        lines += std::max(1, static_cast<int>(std::ceil(line / width)));
    }
    return lines;
}

void ListContent::GrowToFit(engine::Transform& item, const ui::Text& label) {
    const float lineHeight = static_cast<float>(label.fontSize) * label.lineSpacing * 1.3f;
    const float needed = lineHeight * static_cast<float>(EstimatedLines(label));
    const float grow = needed - label.transform().rectSize().y;
    if (grow > 0) {
        const engine::Vec2 size = item.rectSize();
        item.setRectSize({size.x, size.y + grow});
    }
}
