// The start-up guard: what Qt says while the guard is held, from any thread,
// comes out whole and in order once it lets go.
#include "startupguard.h"

#include <QTest>

#include <mutex>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
std::mutex g_heardLock;
QStringList g_heard;

void Hear(QtMsgType, const QMessageLogContext&, const QString& text)
{
    const std::lock_guard lock(g_heardLock);
    g_heard << text;
}
}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void messagesFromManyThreadsAreKeptAndPassedOn();
};

void StartupTest::messagesFromManyThreadsAreKeptAndPassedOn()
{
    constexpr int kThreads = 8, kEach = 2000;
    g_heard.clear();
    const QtMessageHandler before = qInstallMessageHandler(Hear);
    {
        hirameki::StartupGuard guard;
        std::vector<std::thread> threads;
        threads.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < kEach; ++i)
                    qWarning("thread %d message %d", t, i);
            });
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY2(g_heard.isEmpty(), qPrintable(u"passed on while held: "_s + g_heard.value(0)));
    }
    // And once let go, at once.
    qWarning("after the start");
    qInstallMessageHandler(before);

    QCOMPARE(g_heard.size(), kThreads * kEach + 1);
    QCOMPARE(g_heard.back(), u"after the start"_s);
    std::vector<int> next(kThreads, 0);
    for (qsizetype i = 0; i + 1 < g_heard.size(); ++i) {
        const QStringList words = g_heard[i].split(u' ');
        QCOMPARE(words.size(), 4);
        const int t = words[1].toInt();
        QCOMPARE(words[3].toInt(), next[t]++);  // each thread's messages in its order
    }
}

QTEST_APPLESS_MAIN(StartupTest)
#include "test_startup.moc"
