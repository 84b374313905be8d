#pragma once

#include "foundation/Http/BaseZqHttp.h"

// An endpoint class without operations.
class OtherHttp : public BaseZqHttp<OtherHttp> {};
