/*
 * Gives the real BrowserService, a function-local static that passes the address to
 * QDesktopServices and returns its success.
 */
#include "platform/BrowserService.h"

#include <QDesktopServices>

namespace {
class RealBrowserService final : public BrowserService {
public:
    bool open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};
} // namespace

BrowserService& BrowserService::real()
{
    static RealBrowserService service;
    return service;
}
