#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "foundation/Util/CommonParams.h"
#include "platform/net/ShippedFiles.h"
#include "score/DrawSymbol/XmlFacade.h"

// The shipped Stave template, read as the scene reads it.
inline std::unique_ptr<XmlFacade> ReadStaveTemplate() {
    std::ifstream file(net::ShippedFiles::defaultFolder() / "staveDemo.xml", std::ios::binary);
    CommonParams::Instance().xmlText = std::string(std::istreambuf_iterator<char>(file), {});
    return std::make_unique<XmlFacade>();
}
