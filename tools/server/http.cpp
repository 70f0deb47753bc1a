/*
 * Serves HTTP and HTTPS with a few threads for the network and a pool of workers for the handlers.
 * A connection becomes a session that waits for a request, reads its head and perhaps its body,
 * hands it to a worker, writes the answer and waits again. Sessions run on strands of their own
 * and share routes, counters and the table of open connections through the server's Impl, where a
 * mutex guards that table. Routes, mounts and hooks are read without a lock, so they must be set
 * before Run, and Bind must come before Run too.
 */
#include "tools/server/http.h"

#include <sys/stat.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace wfs::http {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

namespace {

// Header names compare without regard to case, as HTTP requires.
bool SameName(std::string_view a, std::string_view b) {
  return beast::iequals(beast::string_view(a.data(), a.size()), beast::string_view(b.data(), b.size()));
}

// Returns -1 for anything but a hex digit, which SplitFilePath tests for before it combines two
// digits.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Goes by the text after the last dot in any case, so "Tower.JPG" is image/jpeg. A name without a
// dot gets the general type at the end.
const char* MimeType(const std::string& name) {
  auto dot = name.rfind('.');
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "png") return "image/png";
  if (ext == "webp") return "image/webp";
  if (ext == "json") return "application/json";
  return "application/octet-stream";  // content files (.txt) are protobuf bytes
}

// Gives the standard phrase for a status, "Not Found" for 404, which becomes the error text where
// no reason was passed.
const char* Reason(int status) {
  return bhttp::obsolete_reason(static_cast<bhttp::status>(status)).data();
}

}  // namespace

// Returns the first match when a header is repeated. A missing header and an empty one both give
// an empty string; has_header tells them apart.
std::string Request::get_header_value(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (SameName(k, name)) return v;
  return {};
}

bool Request::has_header(const std::string& name) const {
  for (const auto& h : headers)
    if (SameName(h.first, name)) return true;
  return false;
}

// Splits first and decodes afterwards: "/a/b%20c" gives "a" and "b c". Empty segments are refused,
// so "/", "/a//b" and "/a/" all fail. segments may hold the first few parts when the result is
// false.
bool SplitFilePath(const std::string& path, std::vector<std::string>& segments) {
  segments.clear();
  if (path.empty() || path[0] != '/') return false;
  std::size_t start = 1;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string seg;
    for (std::size_t i = start; i < end; ++i) {
      char c = path[i];
      if (c == '%') {
        // Both digits must lie within this segment, so a percent sign cannot borrow characters
        // from beyond the next slash.
        if (i + 2 >= end) return false;
        int hi = HexDigit(path[i + 1]), lo = HexDigit(path[i + 2]);
        if (hi < 0 || lo < 0) return false;
        c = static_cast<char>(hi * 16 + lo);
        i += 2;
      }
      // Tested after decoding, so "%2F" cannot bring in a slash that the splitting did not see,
      // nor "%00" cut the file name short.
      if (c == '\0' || c == '/' || c == '\\') return false;
      seg.push_back(c);
    }
    // Also looks at the decoded text, which means "%2e%2e" is refused just like "..".
    if (seg.empty() || seg == "." || seg == "..") return false;
    segments.push_back(std::move(seg));
    start = end + 1;
  }
  return !segments.empty();
}

// --- the server ------------------------------------------------------------------------------

namespace {

// maxBody limits the request body in bytes; Get stores 0, as bodies are accepted for POST routes
// only.
struct Route {
  Handler handler;
  std::size_t maxBody = 0;
};

// A file streamed in pieces of up to Limits::filePieceBytes (Beast's own file body reads 4 KB
// at a time: a content file of 400 KB took a hundred reads and writes, each a turn of the event
// loop). The piece is read into a buffer of the answer's own, sized to the file up to that
// bound, so an answer never holds more than one piece of its file in memory.

struct PiecedFileBody {
  class value_type {
   public:
    // Called by the worker, before the headers are written. The size is taken once here, and the
    // Content-Length and the count of bytes still to send both come from it.
    void open(const char* path, std::size_t pieceBytes, beast::error_code& ec) {
      file_.open(path, beast::file_mode::scan, ec);
      if (!ec) size_ = file_.size(ec);
      // At least 1, because with an empty piece a read would return nothing and look like a file
      // that has shrunk.
      piece_ = std::max<std::size_t>(1, pieceBytes);
    }
    std::uint64_t size() const { return size_; }

   private:
    friend struct PiecedFileBody;
    beast::file file_;
    std::uint64_t size_ = 0;
    std::size_t piece_ = 4096;
  };

  // Beast asks for this in prepare_payload, which can then send a Content-Length instead of a
  // chunked body.
  static std::uint64_t size(const value_type& body) { return body.size_; }

  class writer {
   public:
    using const_buffers_type = asio::const_buffer;
    template <bool isRequest, class Fields>
    writer(bhttp::header<isRequest, Fields>&, value_type& body) : body_(body) {}
    // Beast calls init once before the first get. A file smaller than the piece size gets a buffer
    // of just its own length.
    void init(beast::error_code& ec) {
      left_ = body_.size_;
      piece_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left_, body_.piece_)));
      ec = {};
    }
    // Returns the next piece and whether more follow. A file of 10 bytes with pieces of 4 gives 4
    // and true, 4 and true, 2 and false.
    boost::optional<std::pair<const_buffers_type, bool>> get(beast::error_code& ec) {
      if (left_ == 0) {
        ec = {};
        return boost::none;
      }
      const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left_, piece_.size()));
      const std::size_t got = body_.file_.read(piece_.data(), want, ec);
      if (ec) return boost::none;
      if (got == 0) {  // the file shrank under us
        ec = bhttp::error::short_read;
        return boost::none;
      }
      // Reduced by what was read, not by what was wanted, so a short read is simply continued by
      // the next call.
      left_ -= got;
      ec = {};
      // The buffer points into piece_, which the next call overwrites; Beast asks for the next
      // piece only after this one has been written.
      return {{asio::const_buffer(piece_.data(), got), left_ > 0}};
    }

   private:
    value_type& body_;
    std::uint64_t left_ = 0;
    std::vector<char> piece_;
  };
};

// An answer on its way out: a text body, a file, or a file's head (HEAD).
using StringAnswer = bhttp::response<bhttp::string_body>;
using FileAnswer = bhttp::response<PiecedFileBody>;
using HeadAnswer = bhttp::response<bhttp::empty_body>;
using Answer = std::variant<StringAnswer, FileAnswer, HeadAnswer>;

// Hides the stream type, so that plain and TLS sessions can be kept in one table and stopped in
// the same way.
class SessionBase {
 public:
  virtual ~SessionBase() = default;
  virtual void StopIfIdle() = 0;
};

}  // namespace

struct Server::Impl {
  Options opt;
  std::map<std::string, Route, std::less<>> gets, posts;
  std::vector<std::pair<std::string, std::string>> mounts;  // "/prefix", folder
  std::string eachFolder;
  std::set<std::string> eachExcept;
  std::function<bool(const Request&, Response&)> pre;
  std::function<void(const Request&, Response&, std::exception_ptr)> onException;
  AnswerHook onAnswer;
  std::function<std::string(int, const std::string&)> errorBody;
  Counters counters;

  std::mutex mu;  // the two below
  std::unordered_map<std::string, std::size_t> perAddress;
  // Weak pointers, so the table does not keep a session alive; its pending handlers do that.
  std::unordered_map<SessionBase*, std::weak_ptr<SessionBase>> sessions;
  std::atomic<bool> stopping{false};
  // Guarded by mu. Members are destroyed in reverse order, so drainTimer is gone before ioc drops
  // its handlers, and with them the last sessions. Those still call SessionGone, which needs this
  // flag to leave the timer alone.
  bool dying = false;  // the members below are going; sessions must not touch them

  std::unique_ptr<asio::thread_pool> pool;
  // Declared after the mutex, the tables and the counters, which sessions destroyed along with ioc
  // still use.
  asio::io_context ioc;
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor{ioc};
  asio::steady_timer drainTimer{ioc};
  std::optional<asio::signal_set> signals;
  bool bound = false;

  explicit Impl(Options o) : opt(std::move(o)) {
    pool = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(std::max(1, opt.workers)));
    // The default answer is a small JSON object: status 404 without a reason gives {"result":"Not
    // Found"}.
    errorBody = [](int status, const std::string& why) {
      return std::string(R"({"result":")") + (why.empty() ? Reason(status) : why) + "\"}";
    };
  }

  ~Impl() {
    // Waits for the running handlers, since they use this object. The lock below is released at
    // the end of this body, before the members go and sessions ask for it again.
    pool->join();
    std::lock_guard lock(mu);
    dying = true;
  }

  // Compares the address as text, in the form Accept produces after it has removed the IPv4-mapped
  // prefix.
  bool Unbounded(const std::string& address) const {
    for (const auto& a : opt.unboundedAddresses)
      if (a == address) return true;
    return false;
  }

  void Accept();
  void BeginStop();
  void SessionGone(SessionBase* s, const std::string& address);

  // Runs on a worker: the pre-routing hook, then the route or the static file.
  Answer Handle(Request& req, bool head);
  std::optional<std::string> FileFor(const std::vector<std::string>& segs);
  StringAnswer Text(int status, const std::string& why, unsigned version) {
    StringAnswer a{static_cast<bhttp::status>(status), version};
    a.set(bhttp::field::content_type, "application/json");
    a.body() = errorBody(status, why);
    return a;
  }
};

namespace {

// One connection, plain or TLS. Each pending operation holds a shared pointer to the session, so
// it lives as long as something is outstanding and its destructor reports the end to the server.
// One step starts the next, so its fields need no lock. A new step must keep to that and capture
// self.
template <class Stream>
class Session : public SessionBase, public std::enable_shared_from_this<Session<Stream>> {
 public:
  Session(Server::Impl& server, Stream stream, std::string address)
      : server_(server), stream_(std::move(stream)), address_(std::move(address)) {}
  ~Session() override { server_.SessionGone(this, address_); }

  void Start() {
    if constexpr (kTls) {
      // The handshake gets the same time as a request, so a client that connects and stays silent
      // does not hold its place for good.
      beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(server_.opt.limits.requestSeconds));
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](beast::error_code ec) {
                                if (ec) return;
                                self->WaitRequest();
                              });
    } else {
      WaitRequest();
    }
  }

  // Called from another thread, so it posts to the session's own executor, where idle_ may be
  // read. Cancelling ends the waiting read with an error, which leads to Close; a busy session
  // closes by itself once its answer is out.
  void StopIfIdle() override {
    asio::post(beast::get_lowest_layer(stream_).get_executor(), [self = this->shared_from_this()] {
      if (self->idle_) beast::get_lowest_layer(self->stream_).cancel();
    });
  }

 private:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;
  const Limits& limits() const { return server_.opt.limits; }

  // The wait between requests: any byte starts the next one.
  void WaitRequest() {
    if (server_.stopping) return Close();
    // A client may send its next request before it has the last answer. Those bytes are in the
    // buffer already, and waiting for new ones would stall them.
    if (buffer_.size() > 0) return ReadHead();
    // True just while nothing but the keep-alive read is pending, the one moment when StopIfIdle
    // may cut the connection.
    idle_ = true;
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(limits().keepAliveSeconds));
    stream_.async_read_some(buffer_.prepare(limits().headerBytes),
                            [self = this->shared_from_this()](beast::error_code ec, std::size_t n) {
                              self->idle_ = false;
                              if (ec || n == 0) return self->Close();
                              self->buffer_.commit(n);
                              self->ReadHead();
                            });
  }

  void ReadHead() {
    // The time reported to the answer hook starts here, with the first bytes at hand, so the idle
    // wait is not counted.
    started_ = SteadyClock::now();
    // A parser handles a single message, so each request gets a fresh one.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits().headerBytes));
    // With Beast's default limit a large Content-Length would fail the reading of the head itself,
    // and OnHead could not answer it with 413.
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());  // judged once the head is in
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(limits().requestSeconds));
    bhttp::async_read_header(stream_, buffer_, *parser_,
                             [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                               self->OnHead(ec);
                             });
  }

  void OnHead(beast::error_code ec) {
    // The client left or ran out of time, so there is nobody to answer and the hook is not called.
    if (ec == bhttp::error::end_of_stream || ec == asio::error::operation_aborted ||
        ec == beast::error::timeout || ec == asio::error::eof || ec == asio::error::connection_reset)
      return Close();
    // Cleared so that nothing of the previous request on this connection reaches the handler or
    // the hook.
    request_ = Request{};
    request_.remote_addr = address_;
    if (ec) {
      request_.route = "none";
      // 431 for a head over the limit, 400 for one that does not parse. The connection closes
      // after either, because it is unclear where the next request would begin.
      int status = ec == bhttp::error::header_limit ? 431 : 400;
      return Finish(server_.Text(status, "bad request: " + ec.message(), 11), false);
    }
    auto& msg = parser_->get();
    version_ = msg.version();
    request_.method = std::string(msg.method_string());
    request_.target = std::string(msg.target());
    // The route is matched without the query: "/a?x=1" gives "/a". Without a question mark find
    // returns npos and the whole target is taken.
    request_.path = request_.target.substr(0, request_.target.find('?'));
    for (const auto& f : msg) request_.headers.emplace_back(std::string(f.name_string()), std::string(f.value()));
    keepAlive_ = msg.keep_alive();

    const auto verb = msg.method();
    // A Content-Length of 0 counts as no body.
    const bool hasBody = parser_->chunked() || parser_->content_length().value_or(0) > 0;
    const Route* post = nullptr;
    if (verb == bhttp::verb::post) {
      auto it = server_.posts.find(request_.path);
      if (it != server_.posts.end()) post = &it->second;
    }
    if (verb != bhttp::verb::get && verb != bhttp::verb::head && !post) {
      request_.route = "none";
      // 405 when the path exists for another method, 404 when it is not registered at all. A
      // static file's path is not looked up here, so a POST to one gives 404.
      bool known = server_.gets.count(request_.path) || server_.posts.count(request_.path);
      return Finish(server_.Text(known ? 405 : 404, "", version_), false);
    }
    if (hasBody) {
      // The body is never read where it is not wanted: the connection closes after the answer.
      if (!post) {
        request_.route = "none";
        return Finish(server_.Text(400, "bad request: unexpected body", version_), false);
      }
      // A chunked body does not state its length ahead, so it is refused as well. The order
      // matters: content_length() is known to hold a value only once chunked has been ruled out.
      if (parser_->chunked() || *parser_->content_length() > post->maxBody) {
        request_.route = request_.path;
        return Finish(server_.Text(413, "request body too large", version_), false);
      }
      parser_->body_limit(post->maxBody);
      // The clock starts anew for the body, so a slow head does not use up its time.
      beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(limits().requestSeconds));
      bhttp::async_read(stream_, buffer_, *parser_,
                        [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                          // A body that breaks off or takes too long ends the connection without
                          // an answer.
                          if (ec) return self->Close();
                          self->request_.body = std::move(self->parser_->get().body());
                          self->Dispatch(false);
                        });
      return;
    }
    Dispatch(verb == bhttp::verb::head);
  }

  void Dispatch(bool head) {
    auto& c = server_.counters;
    // Beyond this many waiting requests the answer is 503 at once, without a worker. The request
    // has been read in full, so the connection can stay open.
    if (c.queued.load() >= limits().maxQueued) {
      request_.route = "none";
      return Finish(server_.Text(503, "busy", version_), keepAlive_);
    }
    ++c.queued;
    // The worker may use request_ freely, since the session has no operation pending until the
    // answer is posted back to its executor.
    asio::post(*server_.pool, [self = this->shared_from_this(), head] {
      auto& c = self->server_.counters;
      --c.queued;
      ++c.busyWorkers;
      // Held by a shared pointer, as an answer may own an open file, which can be moved but not
      // copied.
      auto answer = std::make_shared<Answer>(self->server_.Handle(self->request_, head));
      --c.busyWorkers;
      asio::post(beast::get_lowest_layer(self->stream_).get_executor(),
                 [self, answer] { self->Finish(std::move(*answer), self->keepAlive_); });
    });
  }

  void Finish(Answer answer, bool keepAlive) {
    // Kept in a member because async_write refers to the message until it has finished.
    answer_ = std::make_shared<Answer>(std::move(answer));
    // During a stop the answer still goes out, but it tells the client that the connection will
    // close.
    keepAlive_ = keepAlive && !server_.stopping;
    std::visit(
        [&](auto& res) {
          status_ = static_cast<int>(res.result_int());
          // The version is set before keep_alive, which chooses the Connection header by it: in
          // HTTP/1.0 staying open has to be stated, in 1.1 closing has to be.
          res.version(version_ == 10 ? 10 : 11);
          res.keep_alive(keepAlive_);
          // A HEAD answer keeps the file's length that the worker set.
          if constexpr (!std::is_same_v<std::decay_t<decltype(res)>, HeadAnswer>) res.prepare_payload();
        },
        *answer_);
    // One limit for the whole answer, not for each piece of a file.
    beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(limits().writeSeconds));
    auto done = [self = this->shared_from_this()](beast::error_code ec, std::size_t) { self->OnWritten(ec); };
    std::visit([&](auto& res) { bhttp::async_write(stream_, res, done); }, *answer_);
  }

  void OnWritten(beast::error_code ec) {
    // Runs for failed writes too, on a network thread, so a slow hook holds up other connections.
    if (server_.onAnswer) server_.onAnswer(request_, status_, SteadyClock::now() - started_);
    // Frees the answer and closes its file before the wait for the next request.
    answer_.reset();
    if (ec || !keepAlive_) return Close();
    WaitRequest();
  }

  void Close() {
    if constexpr (kTls) {
      // A TLS shutdown waits for the other side's closing message; after two seconds the
      // connection is dropped without it.
      beast::get_lowest_layer(stream_).expires_after(std::chrono::seconds(2));
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {
        beast::get_lowest_layer(self->stream_).close();
      });
    } else {
      beast::error_code ignored;
      // Ends the sending side first, which tells the client that the answer is complete. No
      // operation is started after this, so the session goes with its last handler.
      stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
      stream_.close();
    }
  }

 private:
  Server::Impl& server_;
  Stream stream_;
  std::string address_;
  // Lives across requests, as a read may bring in the beginning of the next one.
  beast::flat_buffer buffer_;
  std::optional<bhttp::request_parser<bhttp::string_body>> parser_;
  Request request_;
  std::shared_ptr<Answer> answer_;
  SteadyClock::time_point started_;
  unsigned version_ = 11;
  int status_ = 0;
  bool keepAlive_ = false;
  bool idle_ = false;
};

}  // namespace

// Maps decoded segments to a file name without looking at the disk. With "/img" mounted on
// "/data/pics", the path "/img/a/b.png" gives "/data/pics/a/b.png". Mounts are tried in the order
// they were added, and the first match wins.
std::optional<std::string> Server::Impl::FileFor(const std::vector<std::string>& segs) {
  auto join = [&](std::string base, std::size_t from) {
    for (std::size_t i = from; i < segs.size(); ++i) base += "/" + segs[i];
    return base;
  };
  for (const auto& [prefix, folder] : mounts) {
    std::vector<std::string> p;
    // At least one segment must follow the prefix, so the mounted folder itself is not a match.
    if (!SplitFilePath(prefix, p) || p.size() >= segs.size()) continue;
    if (std::equal(p.begin(), p.end(), segs.begin())) return join(folder, p.size());
  }
  // Here the first segment stays in the path and names a folder below eachFolder. A file lying
  // directly in eachFolder has one segment and is not served, nor is anything under an excepted
  // name.
  if (!eachFolder.empty() && segs.size() >= 2 && !eachExcept.count(segs[0])) return join(eachFolder, 0);
  return std::nullopt;
}

Answer Server::Impl::Handle(Request& req, bool head) {
  const unsigned version = 11;
  Response res;
  try {
    auto route = gets.find(req.path);
    const Route* r = nullptr;
    if (req.method == "POST") {
      // Relies on OnHead, which lets a POST through only when its route exists.
      r = &posts.find(req.path)->second;
    } else if (route != gets.end()) {
      // HEAD is answered for static files only, not for handlers.
      if (head) return Text(405, "", version);
      r = &route->second;
    }
    // The label for the answer hook: the path for a route, "static" for files however many there
    // are. It is changed to "none" below when no folder matches.
    req.route = r ? req.path : "static";
    // The hook sees static requests too; when it returns true, res is the answer and neither
    // handler nor file is touched.
    if (pre && pre(req, res)) {
      // answered by the hook
    } else if (r) {
      r->handler(req, res);
    } else {
      std::vector<std::string> segs;
      std::optional<std::string> file;
      if (SplitFilePath(req.path, segs)) file = FileFor(segs);
      if (!file) {
        req.route = "none";
        // A path that splits properly but belongs to no folder gives 404, and so does "/". A
        // malformed one such as "/a//b" gives 400.
        return Text(SplitFilePath(req.path, segs) || req.path == "/" ? 404 : 400, "", version);
      }
      struct stat st {};
      // Folders and devices are refused along with missing files.
      if (::stat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return Text(404, "", version);
      }
      if (head) {
        HeadAnswer h{bhttp::status::ok, version};
        h.set(bhttp::field::content_type, MimeType(*file));
        // Set by hand, because an empty body would otherwise be announced with length 0. The file
        // itself is not opened.
        h.set(bhttp::field::content_length, std::to_string(st.st_size));
        return h;
      }
      FileAnswer f{bhttp::status::ok, version};
      beast::error_code ec;
      f.body().open(file->c_str(), opt.limits.filePieceBytes, ec);
      if (ec) return Text(404, "", version);
      f.set(bhttp::field::content_type, MimeType(*file));
      return f;
    }
  } catch (...) {
    // Drops whatever the handler had filled in before it threw, so no half-built answer goes out.
    // Without an exception handler the client gets a plain 500.
    res = Response{};
    if (onException) onException(req, res, std::current_exception());
    else res.status = 500;
  }
  StringAnswer a{static_cast<bhttp::status>(res.status), version};
  for (const auto& [k, v] : res.headers) a.set(k, v);
  // A handler may set just an error status and leave the text to errorBody. An error with a body
  // of its own is sent as it is.
  if (res.body.empty() && res.status >= 400) {
    a.set(bhttp::field::content_type, "application/json");
    a.body() = errorBody(res.status, "");
  } else {
    a.set(bhttp::field::content_type, res.content_type);
    a.body() = std::move(res.body);
  }
  return a;
}

// Called by the session's destructor, on whichever thread lets go of it last, hence the lock.
void Server::Impl::SessionGone(SessionBase* s, const std::string& address) {
  std::lock_guard lock(mu);
  sessions.erase(s);
  // The entry goes with the last connection of its address, so the table does not grow with each
  // address ever seen.
  if (auto it = perAddress.find(address); it != perAddress.end() && --it->second == 0) perAddress.erase(it);
  --counters.openConnections;
  // The last session to end during a stop cancels the drain timer. ioc then has no work left and
  // Run returns early.
  if (stopping && sessions.empty() && !dying) drainTimer.cancel();
}

void Server::Impl::Accept() {
  // The socket gets a strand of its own, so handlers of one connection do not run at the same time
  // even with several network threads.
  acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || stopping) return;
    if (!ec) {
      beast::error_code e2;
      auto peer = socket.remote_endpoint(e2);
      std::string address = e2 ? std::string() : peer.address().to_string();
      // An IPv4 client on an IPv6 socket shows up with this prefix of seven characters; without it
      // the address counts and compares like plain IPv4.
      if (address.rfind("::ffff:", 0) == 0) address = address.substr(7);
      bool refuse = false;
      {
        std::lock_guard lock(mu);
        // Creates an entry of 0 for a new address, which is why a refusal below removes it again.
        auto& n = perAddress[address];
        // The overall limit holds for everybody; only the limit per address is waived for the
        // unbounded ones. Checking and counting happen under one lock.
        if (counters.openConnections.load() >= opt.limits.maxConnections ||
            (n >= opt.limits.connectionsPerAddress && !Unbounded(address))) {
          refuse = true;
          if (n == 0) perAddress.erase(address);
        } else {
          ++n;
          ++counters.openConnections;
        }
      }
      if (refuse) {
        ++counters.refusedConnections;
        socket.close(e2);
      } else {
        ++counters.acceptedConnections;
        socket.set_option(tcp::no_delay(true), e2);
        if (tls) {
          auto s = std::make_shared<Session<beast::ssl_stream<beast::tcp_stream>>>(
              *this, beast::ssl_stream<beast::tcp_stream>(beast::tcp_stream(std::move(socket)), *tls), address);
          {
            // Registered before Start, so a stop can find the session as soon as it waits for a
            // request.
            std::lock_guard lock(mu);
            sessions[s.get()] = s;
          }
          s->Start();
        } else {
          auto s = std::make_shared<Session<beast::tcp_stream>>(*this, beast::tcp_stream(std::move(socket)), address);
          {
            std::lock_guard lock(mu);
            sessions[s.get()] = s;
          }
          s->Start();
        }
      }
    }
    // Asks for the next connection after a refusal or a failed accept as well; only a stop ends
    // the chain.
    Accept();
  });
}

void Server::Impl::BeginStop() {
  // exchange lets the first caller through, so a signal together with Stop does the work once.
  if (stopping.exchange(true)) return;
  beast::error_code ec;
  acceptor.close(ec);
  // A pending signal wait counts as work and would keep Run from returning.
  if (signals) signals->cancel(ec);
  // Strong pointers are gathered under the lock and released after it. Letting go of the last one
  // inside would run SessionGone, which locks the same mutex.
  std::vector<std::shared_ptr<SessionBase>> open;
  {
    std::lock_guard lock(mu);
    for (auto& [p, w] : sessions)
      if (auto s = w.lock()) open.push_back(std::move(s));
    // With no sessions there is nothing to drain, and without a timer ioc runs out of work at
    // once.
    if (sessions.empty()) return;
  }
  for (auto& s : open) s->StopIfIdle();
  drainTimer.expires_after(std::chrono::seconds(opt.limits.drainSeconds));
  drainTimer.async_wait([this](beast::error_code e) {
    if (!e) ioc.stop();  // what is still open after the drain time is cut off
  });
}

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {
  auto& o = impl_->opt;
  // TLS is on when either file is named, and then both are needed. A bad certificate throws here,
  // before a port is opened.
  if (!o.certFile.empty() || !o.keyFile.empty()) {
    if (o.certFile.empty() || o.keyFile.empty()) throw std::runtime_error("TLS needs both a certificate and a key");
    impl_->tls.emplace(asio::ssl::context::tls_server);
    auto& ctx = *impl_->tls;
    // With these versions turned off, TLS 1.2 is the oldest one accepted.
    ctx.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                    asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    beast::error_code ec;
    ctx.use_certificate_chain_file(o.certFile, ec);
    if (!ec) ctx.use_private_key_file(o.keyFile, asio::ssl::context::pem, ec);
    if (ec)
      throw std::runtime_error("cannot read the TLS certificate " + o.certFile + " or key " + o.keyFile + ": " +
                               ec.message());
  }
}

// Defined here because destroying the unique_ptr needs the complete Impl.
Server::~Server() = default;

// Registering the same path again replaces the earlier handler.
void Server::Get(std::string path, Handler handler) { impl_->gets[std::move(path)] = Route{std::move(handler), 0}; }
void Server::Post(std::string path, Handler handler, std::size_t maxBodyBytes) {
  impl_->posts[std::move(path)] = Route{std::move(handler), maxBodyBytes};
}
void Server::Mount(std::string prefix, std::string folder) {
  impl_->mounts.emplace_back(std::move(prefix), std::move(folder));
}
void Server::MountEach(std::string folder, std::vector<std::string> except) {
  impl_->eachFolder = std::move(folder);
  impl_->eachExcept = {except.begin(), except.end()};
}
void Server::SetPreRouting(std::function<bool(const Request&, Response&)> handler) { impl_->pre = std::move(handler); }
void Server::SetExceptionHandler(std::function<void(const Request&, Response&, std::exception_ptr)> handler) {
  impl_->onException = std::move(handler);
}
void Server::SetAnswerHook(AnswerHook hook) { impl_->onAnswer = std::move(hook); }
void Server::SetErrorBody(std::function<std::string(int, const std::string&)> body) {
  impl_->errorBody = std::move(body);
}
const Counters& Server::counters() const { return impl_->counters; }

void Server::StopOnSignals() {
  auto& s = impl_->signals.emplace(impl_->ioc, SIGINT, SIGTERM);
  // The handler runs within ioc and not in the signal context, so BeginStop may take locks. A
  // cancelled wait brings an error and is ignored.
  s.async_wait([this](beast::error_code ec, int) {
    if (!ec) impl_->BeginStop();
  });
}

int Server::Bind() {
  auto& o = impl_->opt;
  beast::error_code ec;
  tcp::resolver resolver(impl_->ioc);
  auto found = resolver.resolve(o.host, std::to_string(o.port), tcp::resolver::passive | tcp::resolver::numeric_service, ec);
  if (ec || found.empty()) throw std::runtime_error("cannot bind " + o.host + ": " + ec.message());
  // Just the first address found is used, so a host name with several addresses listens on one of
  // them.
  tcp::endpoint at = found.begin()->endpoint();
  auto& a = impl_->acceptor;
  a.open(at.protocol(), ec);
  // SO_REUSEADDR lets a restarted server bind while old connections linger; it never lets two
  // servers listen on one port (that would take SO_REUSEPORT, which is not set).
  if (!ec) a.set_option(asio::socket_base::reuse_address(true), ec);
  // Each step runs only if the ones before it succeeded, which leaves the first error for the
  // message below.
  if (!ec) a.bind(at, ec);
  if (!ec) a.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    a.close();
    throw std::runtime_error("cannot listen on " + o.host + ":" + std::to_string(o.port) + ": " + ec.message());
  }
  impl_->bound = true;
  // Asked of the socket, because a configured port of 0 is replaced by the one the system chose.
  return a.local_endpoint().port();
}

void Server::Run() {
  if (!impl_->bound) throw std::runtime_error("Run() before Bind()");
  impl_->Accept();
  std::vector<std::thread> extra;
  // The calling thread is one of the network threads, so an ioThreads of 4 starts 3 more.
  for (int i = 1; i < std::max(1, impl_->opt.ioThreads); ++i) extra.emplace_back([this] { impl_->ioc.run(); });
  impl_->ioc.run();
  for (auto& t : extra) t.join();
  // run() has returned, but a handler may still be at work after the drain time; this waits for
  // it.
  impl_->pool->join();
}

void Server::Stop() {
  // Posted, so that it may be called from any thread; it takes effect while Run is running.
  asio::post(impl_->ioc, [this] { impl_->BeginStop(); });
}

}  // namespace wfs::http
