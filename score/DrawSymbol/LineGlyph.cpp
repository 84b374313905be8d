#include "score/DrawSymbol/LineGlyph.h"

#include <algorithm>
#include <cmath>

#include "foundation/Util/CommonParams.h"
#include "platform/engine/Engine.h"

engine::GameObject* LineGlyph::Draw(engine::GameObject& container, float startX, float startY,
                                    float stopX, float stopY, float strokeWidth, float scale) {
    engine::GameObject* object = container.engine().instantiate(
        CommonParams::Instance().GetMatriceLine(), &container.transform());
    if (object == nullptr) {
        return nullptr;
    }
    auto& transform = object->transform();
    transform.setLocalScale({scale, scale, 1});
    const engine::Vec2 size{std::abs(stopX - startX) + strokeWidth,
                            std::abs(stopY - startY) + strokeWidth};
    transform.setSizeDelta(size);
    // The stroke is centred on the line's coordinates: a staff line drawn at y covers y, not
    // the stroke above it.
    transform.setPivot({strokeWidth / 2 / size.x, strokeWidth / 2 / size.y});
    transform.setLocalPosition({std::min(startX, stopX), std::min(startY, stopY), 0});
    return object;
}
