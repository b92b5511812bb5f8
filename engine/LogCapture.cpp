/*
 * Hooks a sink of its own into the shared logger on construction and unhooks it on destruction,
 * storing the messages in between as plain strings.
 */
#include "engine/LogCapture.h"

#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>

#include "engine/Log.h"

namespace engine {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> Snapshot() {
        // The base sink holds this same mutex while it calls sink_it_, so the copy cannot overlap
        // an append.
        std::lock_guard<std::mutex> lock(mutex_);
        return lines;
    }
    void Reset() {
        std::lock_guard<std::mutex> lock(mutex_);
        lines.clear();
    }

protected:
    std::vector<std::string> lines;

    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is the bare message without the "[%l]" prefix, copied because the view
        // belongs to the caller.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Log::Get().sinks().push_back(sink_);
}

LogCapture::~LogCapture() {
    auto& sinks = Log::Get().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
    return sink_->Snapshot();
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (const auto& l : Lines())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    sink_->Reset();
}

}  // namespace engine
