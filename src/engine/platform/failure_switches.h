#pragma once

#include <set>

namespace tide {

/// The services that can be told to fail.
enum class Service { Adverts, Cloud, Web, Storage, Review, Browser };

/// Lets a test make a service fail the way it would without a network or with a full disk.
class FailureSwitches {
public:
    void set(Service service, bool fails) {
        if (fails)
            _failing.insert(service);
        else
            _failing.erase(service);
    }

    bool fails(Service service) const { return _failing.contains(service); }

private:
    std::set<Service> _failing;
};

}  // namespace tide
