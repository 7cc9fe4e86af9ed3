// Time from the start of a process to its first window being painted, for pu-balance (its
// login screen, in a fresh working folder with the embedded line and one account) and for the
// floor program, taken in turns in one run. Prints the medians and their ratio.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

// Milliseconds until the program writes its marker line; negative on failure.
double timeToMarker(const char* exe, const std::string& folder, const char* argument = nullptr)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (chdir(folder.c_str()) != 0)
        return -1;
    char* argv[] = {const_cast<char*>(exe), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, exe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    std::string seen;
    char buffer[256];
    double ms = -1;
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0) {
        seen.append(buffer, size_t(n));
        if (seen.find("login shown\n") != std::string::npos) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return ms;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}
} // namespace

int main(int argc, char* argv[])
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("PU_MARK_LOGIN_SHOWN", "1", 1);

    char pattern[] = "/tmp/pu-bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string folder = pattern;
    // With an account, as every start after the first: the first start asks for one instead.
    const std::string account
        = "cd '" + folder + "' && printf 'BENCH\\nbench\\nbench\\n0\\n' | '" PU_ADMIN_EXE "' create-account >/dev/null";
    if (std::system(account.c_str()) != 0) {
        std::fprintf(stderr, "the account could not be made\n");
        return 1;
    }

    // One start of each first: the program creates its ip table, and the caches are warm.
    if (timeToMarker(PU_BALANCE_EXE, folder) < 0 || timeToMarker(PU_FLOOR_EXE, folder) < 0) {
        std::fprintf(stderr, "a program did not show its window\n");
        return 1;
    }
    std::vector<double> program, floor, textFloor;
    for (int i = 0; i < repetitions; ++i) {
        program.push_back(timeToMarker(PU_BALANCE_EXE, folder));
        floor.push_back(timeToMarker(PU_FLOOR_EXE, folder));
        textFloor.push_back(timeToMarker(PU_FLOOR_EXE, folder, "text"));
    }
    std::filesystem::remove_all(folder);
    for (const auto* times : {&program, &floor, &textFloor})
        if (std::count_if(times->begin(), times->end(), [](double t) { return t < 0; })) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
    const double p = median(program);
    const double f = median(floor);
    const double t = median(textFloor);
    std::printf("start to login screen shown, median of %d (platform %s)\n", repetitions,
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
    std::printf("  pu-balance          %8.1f ms\n", p);
    std::printf("  floor               %8.1f ms  (one Qt Widgets window)   ratio %.2f (goal: 1.50 or less)\n", f,
                p / f);
    std::printf("  floor with a text   %8.1f ms  (the same with one label)  ratio %.2f\n", t, p / t);
    return 0;
}
