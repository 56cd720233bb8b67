#pragma once
// A forked child running `body` with the write end of a pipe back to the
// parent, which reads 4-byte messages from it; killed if still alive at
// the end. The body must not return to the test: the child exits after it.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

class ChildProcess {
 public:
  template <class Body>
  explicit ChildProcess(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      body(fds[1]);
      _exit(0);
    }
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~ChildProcess() {
    kill();
    if (readFd_ >= 0) close(readFd_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for the next message; false on timeout or a closed pipe.
  bool read(int32_t& message, int timeoutMs = 10000) {
    pollfd p{readFd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) != 1) return false;
    return ::read(readFd_, &message, sizeof message) == sizeof message;
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  bool started() const { return pid_ > 0; }

  // In the child: sends `message`; a parent gone away ends the child.
  static void tell(int fd, int32_t message) {
    if (write(fd, &message, sizeof message) != sizeof message) _exit(2);
  }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};
