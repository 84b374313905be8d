#include "score/DrawSymbol/RestView.h"

#include "score/DrawSymbol/MusicGlyph.h"
#include "score/DrawSymbol/ParamsGetter.h"
#include "score/DrawSymbol/Rest.h"

RestView::RestView(std::shared_ptr<Symbol> symbol_, int width, int start,
                   engine::GameObject* parentObject)
    : SymbolView(symbol_, width, start, parentObject),
      _rest(std::dynamic_pointer_cast<Rest>(symbol_)) {}

void RestView::OnDraw() {
    const int u = paramsGetter->unit;
    if (Cursor && symbol) {
        const float x = static_cast<float>(Start + Num * symbol->GetSymbolWidth() - 2);
        DrawLine(x, 0, x, static_cast<float>(10 * u));
    }
    if (const char32_t glyph = MusicGlyph::RestGlyph(Type)) {
        DrawSymbol(MusicGlyph::Text(glyph), static_cast<float>(Start),
                   static_cast<float>(u * 10 / 2));
    }
}
