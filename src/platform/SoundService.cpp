/*
 * The real menu click plays QApplication's system beep; real() gives one shared instance.
 */
#include "platform/SoundService.h"

#include <QApplication>

namespace {
class RealSoundService final : public SoundService {
public:
    void click() override { QApplication::beep(); }
};
} // namespace

SoundService& SoundService::real()
{
    static RealSoundService service;
    return service;
}
