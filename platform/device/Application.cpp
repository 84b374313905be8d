/*
 * Takes the version and folders by value and moves them in; the other members keep their in-class
 * defaults.
 */
#include "platform/device/Application.h"

namespace device {

Application::Application(std::string version, std::filesystem::path persistentDataPath,
                         std::filesystem::path shippedDataPath)
    : version_(std::move(version)),
      persistentDataPath_(std::move(persistentDataPath)),
      shippedDataPath_(std::move(shippedDataPath)) {}

}  // namespace device
