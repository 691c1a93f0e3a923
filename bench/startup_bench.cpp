// Times the start of the program to its first shown window against a bare
// Qt window, and compares their peak memory: each probe is started N times,
// and the medians are printed with their ratios.
//
// usage: startup-bench PROGRAM_PROBE BARE_PROBE [RUNS]
#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKiB;
};

Run Start(const char* path)
{
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(path), nullptr};
    if (posix_spawn(&pid, path, nullptr, nullptr, argv, environ) != 0) {
        std::perror(path);
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", path);
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(end - begin).count(), usage.ru_maxrss};
}

template <typename T>
T Median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM_PROBE BARE_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    std::vector<double> tProgram, tBare;
    std::vector<long> mProgram, mBare;
    Start(argv[1]);  // warm the file cache for both
    Start(argv[2]);
    for (int i = 0; i < runs; ++i) {  // interleaved, so that drift hits both alike
        const Run p = Start(argv[1]);
        const Run b = Start(argv[2]);
        tProgram.push_back(p.milliseconds);
        mProgram.push_back(p.peakKiB);
        tBare.push_back(b.milliseconds);
        mBare.push_back(b.peakKiB);
    }
    const double tp = Median(tProgram), tb = Median(tBare);
    const long mp = Median(mProgram), mb = Median(mBare);
    std::printf("runs each: %d\n", runs);
    std::printf("start to first window: program %.1f ms, bare Qt window %.1f ms, ratio %.3f\n", tp, tb, tp / tb);
    std::printf("peak memory:           program %ld KiB, bare Qt window %ld KiB, ratio %.3f\n", mp, mb,
                double(mp) / double(mb));
    return 0;
}
