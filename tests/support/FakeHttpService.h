#pragma once

#include "platform/HttpService.h"
#include "support/ScopedService.h"

#include <QStringList>

#include <functional>

// Records the addresses fetched and answers with a set reply (by default a
// failure, as without network). onGet runs at each fetch, so a test can
// note what the program had done by then.
class FakeHttpService : public HttpService {
public:
    Reply get(const QUrl& address, int deadlineMs) override
    {
        requested.append(address.toString());
        deadlines.append(deadlineMs);
        if (onGet) onGet();
        return reply;
    }
    void answer(const QByteArray& body)
    {
        reply.ok = true;
        reply.status = 200;
        reply.body = body;
    }

    Reply reply;
    QStringList requested;
    QList<int> deadlines;
    std::function<void()> onGet;

private:
    ScopedService<HttpService> m_install{this};
};
