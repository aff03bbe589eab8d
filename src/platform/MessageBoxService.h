#pragma once

#include "platform/MessageService.h"

// The message service of the window system: a QMessageBox. The program
// installs it as the real one at start-up (MessageService::setReal).
MessageService& messageBoxService();
