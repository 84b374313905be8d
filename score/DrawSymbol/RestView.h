#pragma once

#include <memory>

#include "score/DrawSymbol/SymbolView.h"

class Rest;

// Draws a rest on the middle line of its staff.
class RestView : public SymbolView {
  public:
    RestView(std::shared_ptr<Symbol> symbol, int width, int start,
             engine::GameObject* parentObject);

    void OnDraw() override;

  private:
    std::shared_ptr<Rest> _rest;
};
