#include "foundation/Util/CommonParams.h"

void CommonParams::ClearXmlText() {
    xmlText.clear();
}
