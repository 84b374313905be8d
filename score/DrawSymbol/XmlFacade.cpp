/*
 * Runs a parser that lives only as long as the constructor and keeps its results in own members.
 */
#include "score/DrawSymbol/XmlFacade.h"

#include "score/DrawSymbol/XmlParser.h"

XmlFacade::XmlFacade() {
    const XmlParser parser;
    _succeeded = parser.Succeeded();
    _errorMessage = parser.GetErrorMessage();
    _workTitle = parser.GetWorkTitle();
    _creator = parser.GetCreator();
    _beat = parser.GetBeat();
    _measureList = parser.GetMeasureList();
}
