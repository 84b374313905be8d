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
    transform.setSizeDelta(
        {std::abs(stopX - startX) + strokeWidth, std::abs(stopY - startY) + strokeWidth});
    transform.setLocalPosition({std::min(startX, stopX), std::min(startY, stopY), 0});
    return object;
}
