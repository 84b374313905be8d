#pragma once

#include "platform/engine/Component.h"

// The numbered box above a measure's right bar line of a whole-score staff: box k stands where
// measure k starts. The measure view sets `index`; the box shows it when it starts. Modes that
// loop or count by measures derive their box controller from it.
class MeasureNumberBox : public engine::Component {
  public:
    int index = 1;

  protected:
    void start() override;
};
