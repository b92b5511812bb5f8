/*
 * Hands the player's short messages and the requests to close the top popup to installed handlers,
 * with a fallback for each. CallTextLog and CloseTopPopup test their own handler separately, so
 * one can be installed without the other. With no handler, a message goes to Record and a close
 * only raises a counter. Handlers and records share one static state, created on first use.
 */
#include "_Module/TextLogSink.h"

#include "engine/Log.h"

namespace game {

namespace {

struct State {
    TextLogSink::Handlers handlers;
    std::vector<std::string> shown;
    int closed = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

std::string TextLogSink::Term(int kind) {
    switch (kind) {
        case SuccessSave:
            return "SuccessSave";
        case SuccessLoad:
            return "SuccessLoad";
        case FailedSave:
            return "Failed Save";
        case FailedLoad:
            return "Failed Load";
        case LoadDataSelect:
            return "LoadDataSelect";
        case NotConnectNetwork:
            return "NotConnectNetwork";
        case NoReward:
            return "NoReward_0";
        default:
            return {};
    }
}

void TextLogSink::CallTextLog(int kind) {
    if (S().handlers.callTextLog) {
        S().handlers.callTextLog(kind);
        return;
    }
    Record(kind);
}

void TextLogSink::Record(int kind) {
    engine::Log::Info("Message to the player: \"{}\" (kind {})", Term(kind), kind);
    // A kind without a term, such as 6, still adds an entry, an empty string, so the list grows by
    // one on each call.
    S().shown.push_back(Term(kind));
}

void TextLogSink::CloseTopPopup() {
    if (S().handlers.closeTopPopup) {
        S().handlers.closeTopPopup();
        return;
    }
    ++S().closed;
}

void TextLogSink::Install(Handlers handlers) {
    S().handlers = std::move(handlers);
}

void TextLogSink::Reset() {
    S() = State{};
}

const std::vector<std::string>& TextLogSink::ShownTerms() {
    return S().shown;
}

int TextLogSink::ClosedPopups() {
    return S().closed;
}

}  // namespace game
