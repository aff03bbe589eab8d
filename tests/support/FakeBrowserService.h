#pragma once

#include "platform/BrowserService.h"
#include "support/ScopedService.h"

#include <QStringList>

// Records the addresses opened; answers with a set result.
class FakeBrowserService : public BrowserService {
public:
    bool open(const QUrl& address) override
    {
        opened.append(address.toString());
        return result;
    }
    QStringList opened;
    bool result = true;

private:
    ScopedService<BrowserService> m_install{this};
};
