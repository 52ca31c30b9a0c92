#include "xvfb_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace vxp::testing {

std::unique_ptr<XvfbServer> XvfbServer::Start(const std::vector<std::string>& disabled, int width, int height) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return nullptr;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(pipeFds[1]);
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp",
                                          "-noreset"};
    for (const std::string& extension : disabled) arguments.insert(arguments.end(), {"-extension", extension});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        int quiet = open("/dev/null", O_WRONLY);  // its notes on the display numbers it tries
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    // The server writes its display number once it accepts connections.
    std::string number;
    char c;
    while (pid > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(pipeFds[0]);
    if (pid <= 0) return nullptr;
    if (number.empty()) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return nullptr;
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(pid, ":" + number));
}

void XvfbServer::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
}

// A server that has not ended a few seconds after SIGTERM is killed: one
// was seen to stay in its event loop, which hung the test for ever.
XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    constexpr auto kPoll = std::chrono::milliseconds(10);
    for (auto waited = std::chrono::milliseconds(0); waited < std::chrono::seconds(5); waited += kPoll) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(kPoll);
    }
    Kill();
}

}  // namespace vxp::testing
