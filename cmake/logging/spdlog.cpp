// spdlog's compiled part, built once into the `spdlog_compiled` archive from the installed
// `-inl.h` headers (compiled-library mode, over the separate fmt). Every other file includes
// spdlog's headers as declarations only and links these definitions: the logger, the registry,
// the pattern formatter, the sink bases, and the console sinks (plain and coloured) with their
// factories. File and asynchronous sinks are not in it.

#if !defined(SPDLOG_COMPILED_LIB) || !defined(SPDLOG_FMT_EXTERNAL)
#error the compiled part of spdlog needs SPDLOG_COMPILED_LIB and SPDLOG_FMT_EXTERNAL
#endif

#include <spdlog/common-inl.h>
#include <spdlog/details/backtracer-inl.h>
#include <spdlog/details/log_msg-inl.h>
#include <spdlog/details/log_msg_buffer-inl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/details/os-inl.h>
#include <spdlog/details/periodic_worker-inl.h>
#include <spdlog/details/registry-inl.h>
#include <spdlog/logger-inl.h>
#include <spdlog/pattern_formatter-inl.h>
#include <spdlog/sinks/ansicolor_sink-inl.h>
#include <spdlog/sinks/base_sink-inl.h>
#include <spdlog/sinks/sink-inl.h>
#include <spdlog/sinks/stdout_color_sinks-inl.h>
#include <spdlog/sinks/stdout_sinks-inl.h>
#include <spdlog/spdlog-inl.h>

#include <mutex>

// Explicit instantiations emit the template code here, because in compiled mode the public headers
// leave out the `-inl.h` bodies; a missing one shows up as an undefined symbol at link time. This
// constructor serves loggers built from a braced list of sinks, which passes the list's begin and
// end.
template SPDLOG_API spdlog::logger::logger(std::string name, spdlog::sinks_init_list::iterator begin,
                                           spdlog::sinks_init_list::iterator end);
// The base for sinks that lock around each message, such as custom ones derived from it. The
// console sinks below derive from `sink` directly and do their own locking.
template class SPDLOG_API spdlog::sinks::base_sink<std::mutex>;
// The null mutex does nothing on lock, so this variant suits sinks used from one thread at a time.
template class SPDLOG_API spdlog::sinks::base_sink<spdlog::details::null_mutex>;

// Instantiating a derived class does not instantiate its base's members, so the base needs its own
// lines beside stdout_sink and stderr_sink. console_mutex hands out one static mutex, so stdout
// and stderr sinks using it take turns across loggers.
template class SPDLOG_API spdlog::sinks::stdout_sink_base<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::stdout_sink_base<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::stdout_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::stdout_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::stderr_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::stderr_sink<spdlog::details::console_nullmutex>;
// The factories match their sinks: `_mt` takes the real mutex, `_st` the null one.
// synchronous_factory also registers the new logger, and a name already registered throws
// spdlog_ex. A call with another factory type finds no definition here.
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_logger_mt<spdlog::synchronous_factory>(
    const std::string& logger_name);
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_logger_st<spdlog::synchronous_factory>(
    const std::string& logger_name);
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_logger_mt<spdlog::synchronous_factory>(
    const std::string& logger_name);
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_logger_st<spdlog::synchronous_factory>(
    const std::string& logger_name);

// The same split as for the plain sinks: the base holds the colour codes and the writing, while
// the stdout and stderr classes choose the stream.
template class SPDLOG_API spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stdout_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stdout_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stderr_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stderr_sink<spdlog::details::console_nullmutex>;
// The mode decides whether escape codes are written: automatic checks that the stream is a colour
// terminal, so output sent to a file stays plain.
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_color_mt<spdlog::synchronous_factory>(
    const std::string& logger_name, color_mode mode);
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_color_st<spdlog::synchronous_factory>(
    const std::string& logger_name, color_mode mode);
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_color_mt<spdlog::synchronous_factory>(
    const std::string& logger_name, color_mode mode);
template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_color_st<spdlog::synchronous_factory>(
    const std::string& logger_name, color_mode mode);
