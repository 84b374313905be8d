#pragma once

#include <filesystem>
#include <string>

namespace device {

// What the program knows of itself: its version, its folders, the frame rate it asks for,
// and whether something asked it to quit (the main loop ends the run when it sees that).
class Application {
  public:
    Application(std::string version, std::filesystem::path persistentDataPath,
                std::filesystem::path shippedDataPath);

    const std::string& version() const { return version_; }
    const std::filesystem::path& persistentDataPath() const { return persistentDataPath_; }
    const std::filesystem::path& shippedDataPath() const { return shippedDataPath_; }

    // -1 leaves the rate to the platform.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

  private:
    std::string version_;
    std::filesystem::path persistentDataPath_;
    std::filesystem::path shippedDataPath_;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;
};

}  // namespace device
