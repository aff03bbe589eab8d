#pragma once

// Installs a fake service for as long as it lives; the real one comes back after.
template <class Interface>
class ScopedService {
public:
    explicit ScopedService(Interface* fake) { Interface::install(fake); }
    ~ScopedService() { Interface::install(nullptr); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;
};
