// Preloaded into a program started by a test, it moves that program's wall clock (and nothing else's) by a
// number of seconds: CLOCK_SHIFT_SECONDS at start, or what the file CLOCK_SHIFT_FILE holds, read again now
// and then so that a test can step the clock of a running program. The monotonic clocks are left alone, as a
// real clock change leaves them.
#include <dlfcn.h>
#include <fcntl.h>
#include <cstdlib>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

namespace {

using ClockGettime = int (*)(clockid_t, timespec *);

ClockGettime realClockGettime()
{
    static ClockGettime real;
    if (!real)
        real = reinterpret_cast<ClockGettime>(dlsym(RTLD_NEXT, "clock_gettime"));
    return real;
}

long fixedShift()
{
    const char *text = getenv("CLOCK_SHIFT_SECONDS");
    return text ? std::strtol(text, nullptr, 10) : 0;
}

// The file is read at most every 100 ms of the monotonic clock: the program reads its clock far more often.
long shiftSeconds()
{
    static long shift;
    static bool known;
    static struct timespec lastRead;
    const char *path = getenv("CLOCK_SHIFT_FILE");
    if (!path) {
        if (!known) {
            shift = fixedShift();
            known = true;
        }
        return shift;
    }
    timespec now{};
    realClockGettime()(CLOCK_MONOTONIC, &now);
    const long elapsedMs = (now.tv_sec - lastRead.tv_sec) * 1000 + (now.tv_nsec - lastRead.tv_nsec) / 1000000;
    if (known && elapsedMs < 100)
        return shift;
    lastRead = now;
    known = true;
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return shift;
    char text[32];
    const ssize_t size = read(file, text, sizeof text - 1);
    close(file);
    if (size > 0) {
        text[size] = '\0';
        shift = std::strtol(text, nullptr, 10);
    }
    return shift;
}

bool isWallClock(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

} // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec *time) noexcept
{
    const int result = realClockGettime()(clock, time);
    if (result == 0 && isWallClock(clock))
        time->tv_sec += shiftSeconds();
    return result;
}

int gettimeofday(timeval *time, void *) noexcept
{
    timespec now{};
    const int result = clock_gettime(CLOCK_REALTIME, &now);
    if (result == 0) {
        time->tv_sec = now.tv_sec;
        time->tv_usec = now.tv_nsec / 1000;
    }
    return result;
}

time_t time(time_t *out) noexcept
{
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return time_t(-1);
    if (out)
        *out = now.tv_sec;
    return now.tv_sec;
}

} // extern "C"
