#include "score/DrawSymbol/StaffGlyph.h"

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"
#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"

engine::GameObject* StaffGlyph::Draw(engine::GameObject& container, const std::string& text,
                                     engine::Vec2 position, engine::Vec2 rectSize, float scale,
                                     float anchorShiftX) {
    engine::GameObject* object = container.engine().instantiate(
        CommonParams::Instance().GetMatriceSymbol(), &container.transform());
    if (object == nullptr) {
        return nullptr;
    }
    auto& transform = object->transform();
    transform.setSizeDelta(rectSize);
    transform.setLocalPosition({position.x, position.y, 0});
    transform.setLocalScale({scale, scale, 1});
    if (auto* label = object->getComponent<ui::Text>()) {
        label->fontSize = ParamsGetter::Instance().GetSymbolSize();
        label->bestFit = false;
        label->style = ui::Text::Style::Normal;
        label->text = text;
        GlyphAnchor anchor = MusicGlyph::ForStaffHead(text);
        anchor.pixelX += anchorShiftX;
        MusicGlyph::Place(*label, anchor, scale);
    }
    return object;
}
