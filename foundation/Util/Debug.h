#pragma once

#include <string>

// The app's logging facade. The shipped app keeps its log calls but prints nothing, so the
// log methods take any arguments and do nothing.
class Debug {
  public:
    template <class... Args>
    static void Log(const Args&...) {}
    template <class... Args>
    static void LogValue(const Args&...) {}
    template <class... Args>
    static void LogObjs(const Args&...) {}
    template <class... Args>
    static void LogWarning(const Args&...) {}
    template <class... Args>
    static void LogError(const Args&...) {}
    template <class... Args>
    static void LogWarningFormat(const Args&...) {}
    template <class... Args>
    static void LogErrorFormat(const Args&...) {}

    // The current call stack, one frame a line, without this function's own frame.
    static std::string GetStackTrace();
};
