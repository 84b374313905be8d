#pragma once

#include <memory>
#include <string>

#include "score/DrawSymbol/Measure.h"

// The modes' way into the MusicXML reader: construct it after writing CommonParams::xmlText.
// When Succeeded() is false there are no measures and GetErrorMessage() says why.
class XmlFacade {
  public:
    XmlFacade();

    bool Succeeded() const { return _succeeded; }
    const std::string& GetErrorMessage() const { return _errorMessage; }

    const std::string& GetWorkTitle() const { return _workTitle; }
    const std::string& GetCreator() const { return _creator; }
    const std::shared_ptr<Beat>& GetBeat() const { return _beat; }
    const MeasureList& GetMeasureList() const { return _measureList; }

  private:
    bool _succeeded = false;
    std::string _errorMessage;
    std::string _workTitle;
    std::string _creator;
    std::shared_ptr<Beat> _beat;
    MeasureList _measureList;
};
