#pragma once

#include "BenchDatabase.h"
#include "platform/MemoryTuning.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

// The start the benchmarks share: freed memory kept for reuse as the
// program does at start-up, the application object, Dutch regional
// settings and a fresh database, for the life of the benchmark.
template <class Application> class BenchProgram {
public:
    BenchProgram(int& argc, char** argv)
        : m_app(argc, argv)
    {
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    }

    // Deletes the windows closed meanwhile (a benchmark runs no event loop).
    static void closeWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private:
    struct MemorySetting {
        MemorySetting() { keepFreedMemoryForReuse(); }
    };
    MemorySetting m_memory;
    Application m_app;
    BenchDatabase m_database;
};
