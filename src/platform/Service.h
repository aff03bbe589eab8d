#pragma once

// The install/instance pattern shared by the services that tests replace:
// instance() gives the installed service, or the real one when none is
// installed; install(nullptr) puts the real one back. The interface supplies
// a static real() that returns its one real implementation.
template <class Interface>
class InstallableService {
public:
    static Interface& instance() { return s_installed ? *s_installed : Interface::real(); }
    // Installs a service (not owned); nullptr puts the real one back.
    static void install(Interface* service) { s_installed = service; }

private:
    static inline Interface* s_installed = nullptr;
};
