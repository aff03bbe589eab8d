#pragma once

#include "platform/Service.h"

#include <QUrl>

// Opens a web address in the user's browser.
class BrowserService : public InstallableService<BrowserService> {
public:
    virtual ~BrowserService() = default;
    // False when no browser could be started.
    virtual bool open(const QUrl& address) = 0;

    static BrowserService& real();
};
