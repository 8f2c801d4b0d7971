// SPDX-License-Identifier: MIT
#include "display.h"

#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
# include <fcntl.h>
# include <netdb.h>
# include <sys/socket.h>
# include <sys/time.h>
# include <sys/un.h>
# include <unistd.h>
#endif

namespace tagwell::ui {

namespace {

// Tests whether a display answers by connecting to its socket and hanging up at once.
// displayUsable() reads the arguments and the environment, where an empty variable counts as
// unset, and stops at the first answer. reachWayland() and reachX() turn a display's name into a
// socket path or a host and port, which reachLocal() and reachTcp() then try. Nothing is sent, and
// each descriptor is closed before the result is returned.
[[nodiscard]] const char *environment(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The value of a Qt option given as -name or --name, or null.
[[nodiscard]] const char *option(int argc, const char *const *argv, std::string_view name)
{
    // Stops one short of the end, so that argv[i + 1] exists; an option that comes last, without
    // its value, is passed over.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg(argv[i]);
        if (arg.substr(0, 2) == "--")
            arg.remove_prefix(1);
        if (arg.size() == name.size() + 1 && arg[0] == '-' && arg.substr(1) == name)
            return argv[i + 1];
    }
    return nullptr;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Closes the descriptor it holds.
class Socket
{
public:
    explicit Socket(int fd) : m_fd(fd) { }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    [[nodiscard]] int fd() const { return m_fd; }

private:
    int m_fd;
};

// Connects to a local socket; `abstract` names one in Linux's abstract namespace.
[[nodiscard]] bool reachLocal(const std::string &path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    // A longer path would make memcpy() run past sun_path; a file path also needs a byte for its
    // closing zero.
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // The length decides where an abstract name ends, so counting a closing zero would name
    // another socket. For the 17 bytes of /tmp/.X11-unix/X0 both kinds use 18 bytes of sun_path: a
    // zero and the name, or the name and a zero.
    const socklen_t length =
            socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const Socket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return socket.fd() >= 0
            && ::connect(socket.fd(), reinterpret_cast<const sockaddr *>(&address), length) == 0;
}

// Connects to host:port over TCP, giving up on each address after a few seconds.
[[nodiscard]] bool reachTcp(const std::string &host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.empty() ? "localhost" : host.c_str(), service.c_str(), &hints,
                      &addresses)
        != 0)
        return false;
    bool reached = false;
    for (const addrinfo *a = addresses; a && !reached; a = a->ai_next) {
        const Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol));
        if (socket.fd() < 0)
            continue;
        // A connect on Linux gives up after the send time-out.
        const timeval limit{ 3, 0 };
        ::setsockopt(socket.fd(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        reached = ::connect(socket.fd(), a->ai_addr, a->ai_addrlen) == 0;
    }
    ::freeaddrinfo(addresses);
    return reached;
}

// Whether the X server named as [protocol/][host]:display[.screen] accepts a connection, tried
// the way the X client library tries it.
[[nodiscard]] bool reachX(std::string_view name)
{
    if (!name.empty() && name.front() == '/' && reachLocal(std::string(name), false))
        return true; // a socket path of its own
    // The last colon counts, as a host may hold colons itself: ::1:0 is display 0 of host ::1.
    const std::size_t colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return false;
    std::string_view host = name.substr(0, colon);
    std::string_view protocol;
    if (const std::size_t slash = host.find('/');
        slash != std::string_view::npos && host.front() != '/') {
        protocol = host.substr(0, slash);
        host.remove_prefix(slash + 1);
    }
    std::string_view number = name.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    // At most five digits, so that std::stoi() can neither overflow nor throw.
    if (number.empty() || number.size() > 5
        || number.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int display = std::stoi(std::string(number));
    if (!host.empty() && host.front() == '/')
        return reachLocal(std::string(host), false);
    // Without a protocol, a host other than unix means TCP; with one, all but unix do. So box:1.0
    // goes to port 6001 of box, and unix:0 to the local sockets.
    if (protocol.empty() ? (!host.empty() && host != "unix") : protocol != "unix")
        return reachTcp(std::string(host), 6000 + display);
    const std::string socket = "/tmp/.X11-unix/X" + std::string(number);
    if (reachLocal(socket, true) || reachLocal(socket, false))
        return true;
    // Only a bare name such as :0 falls back to TCP on this machine.
    return protocol.empty() && host.empty() && reachTcp(std::string(), 6000 + display);
}

[[nodiscard]] bool reachWayland(const char *name)
{
    std::string path(name);
    // A relative name lies in the runtime folder: wayland-0 with /run/user/1000 gives
    // /run/user/1000/wayland-0. front() needs a name that is not empty, which environment()
    // ensures.
    if (path.front() != '/') {
        const char *runtime = environment("XDG_RUNTIME_DIR");
        if (!runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    return reachLocal(path, false);
}
#endif

} // namespace

bool displayUsable(int argc, const char *const *argv)
{
    // An explicit platform is left for Qt to judge and may need no display, so nothing is tried.
    if (option(argc, argv, "platform") || environment("QT_QPA_PLATFORM"))
        return true;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (const char *wayland = environment("WAYLAND_DISPLAY"); wayland && reachWayland(wayland))
        return true;
    // The argument replaces DISPLAY, which is not tried when the display named here does not
    // answer.
    const char *x = option(argc, argv, "display");
    if (!x)
        x = environment("DISPLAY");
    return x && reachX(x);
#else
    return true;
#endif
}

const char *noDisplayMessage()
{
    return "tagwell: no usable display: set DISPLAY or WAYLAND_DISPLAY to a running display, or "
           "run it under xvfb-run\n"
           "tagwell: tagwell-print FOLDER writes the code without a display\n";
}

} // namespace tagwell::ui
