/*
 * Runs a blocking GET on a manager of its own. A local event loop waits for the reply's finished
 * signal, while a single-shot timer aborts the reply at the deadline; the result tells an in-time
 * success from a timeout or an error.
 */
#include "platform/HttpService.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace {
class RealHttpService final : public HttpService {
public:
    Reply get(const QUrl& address, int deadlineMs) override
    {
        Reply result;
        QNetworkAccessManager manager;
        QNetworkRequest request(address);
        const std::unique_ptr<QNetworkReply> reply(manager.get(request));
        if (!reply) return result;

        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        bool timedOut = false;
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            reply->abort(); // emits finished
        });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(deadlineMs);
        // A reply that has already finished would not signal again, so the loop only runs while
        // the reply is still pending.
        if (!reply->isFinished()) loop.exec();
        deadline.stop();

        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.ok = !timedOut && reply->error() == QNetworkReply::NoError;
        // The body is kept only on success; the status is read either way.
        if (result.ok) result.body = reply->readAll();
        return result;
    }
};
} // namespace

HttpService& HttpService::real()
{
    static RealHttpService service;
    return service;
}
