#pragma once

namespace tide {

class Adverts;
class Clock;
class Cloud;
class Device;
class FailureSwitches;
class Http;
class Notifications;
class Reports;
class Settings;
class Storage;
class StoredSettings;
class Window;

/// Everything the game asks of the machine it runs on. Include the header of the service that you use.
class Platform {
public:
    virtual ~Platform() = default;

    // The machine.
    /// True when nobody watches or listens: no sound device should be opened.
    virtual bool isHeadless() const = 0;
    virtual Window& window() = 0;
    virtual Clock& clock() = 0;
    virtual Device& device() = 0;

    // What is kept between runs.
    virtual Storage& storage() = 0;
    virtual StoredSettings& storedSettings() = 0;
    virtual Settings& settings() = 0;

    // What a phone would reach over the network.
    virtual Adverts& adverts() = 0;
    virtual Cloud& cloud() = 0;
    virtual Notifications& notifications() = 0;
    virtual Reports& reports() = 0;
    virtual Http& http() = 0;

    virtual FailureSwitches& failures() = 0;
};

/// The running engine's platform. Where no engine runs (tools, small tests) it is a headless one, made on first use.
Platform& platform();

/// Makes platform() answer with this one; null goes back to the default. The engine calls this.
void setPlatform(Platform* current);

}  // namespace tide
