#pragma once

#include "platform/Service.h"

#include <QByteArray>
#include <QUrl>

// One HTTP GET with an overall deadline. The caller waits, but the event
// loop keeps running meanwhile, so windows stay responsive.
class HttpService : public InstallableService<HttpService> {
public:
    struct Reply {
        bool ok = false;    // an answer with a success status arrived in time
        int status = 0;     // the HTTP status, 0 when none arrived
        QByteArray body;
    };

    virtual ~HttpService() = default;
    virtual Reply get(const QUrl& address, int deadlineMs) = 0;

    static HttpService& real();
};
