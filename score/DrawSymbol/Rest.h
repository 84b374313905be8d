#pragma once

#include <memory>

#include "score/DrawSymbol/Symbol.h"

class Rest : public Symbol {
  public:
    Rest() = default;

    std::shared_ptr<Symbol> Clone() const override { return std::make_shared<Rest>(*this); }
    int GetRate() const override { return 1; }
};
