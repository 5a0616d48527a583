/*
 * Works through a list of downloads, one attempt at a time. `scheduleNext` creates `_attempt` and
 * posts `startNext`, which reads a local file or sends a request; both ways lead to `finish`,
 * which removes the item and schedules again. A set `_attempt` means that a step is posted or
 * running and blocks a second one. Disposing it silences the current work, which is how pausing
 * and emptying interrupt an item.
 */
#include "platform/net/DownloadQueue.h"

#include "platform/net/HttpClient.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/FileSystem.h"

namespace velkaro {

DownloadQueue::DownloadQueue(Callback<> onComplete, Callback<> onCancel)
    : _onComplete(std::move(onComplete)), _onCancel(std::move(onCancel)) {}

void DownloadQueue::append(Download item) {
    _items.push_back(std::move(item));
    scheduleNext();
}

void DownloadQueue::pause() {
    _paused = true;
    // The item stays at the front of the list, since `finish` has not removed it, and so `resume`
    // starts it again.
    disposeAndClear(_attempt);
}

void DownloadQueue::resume() {
    _paused = false;
    scheduleNext();
}

void DownloadQueue::empty() {
    disposeAndClear(_attempt);
    _items.clear();
}

void DownloadQueue::abort() {
    const bool hadItems = !_items.empty();
    empty();
    if (hadItems)
        _onCancel();
}

int DownloadQueue::itemCount() const {
    return countOf(_items);
}

void DownloadQueue::onDispose() {
    empty();
    _onComplete = _onCancel = nullptr;
}

void DownloadQueue::scheduleNext() {
    if (_paused || _attempt || isDisposed())
        return;
    _attempt = make<Object>();
    // The step is guarded twice: it is dropped if either this attempt or the queue has been
    // disposed by the time it runs.
    runtime().post(_attempt->guard(guard(&DownloadQueue::startNext)));
}

void DownloadQueue::startNext() {
    // The end of the list is noticed in a posted step, so an item appended by the last item's
    // handler is still taken up before completion is reported.
    if (_items.empty()) {
        disposeAndClear(_attempt);
        _onComplete();
        return;
    }
    // `onStart` may empty the queue, or pause and resume it. The copy outlives the list entry, and
    // the local reference tells whether this very attempt still stands, even if `_attempt` already
    // holds a new one.
    const Download item = _items.front();
    const Ref<Object> attempt = _attempt;
    item.onStart();
    if (!attempt->isDisposed())
        FileSystem::isLocal(item.url) ? readLocal(item) : fetchRemote(item);
}

void DownloadQueue::readLocal(const Download& item) {
    // The response starts out as a failure and is replaced when the read succeeds. Its status
    // stays 0, which `succeeded` accepts.
    const auto response = std::make_shared<HttpResponse>(HttpResponse{.error = "The file cannot be read"});
    // The background part captures the shared response, its own copy of the URL and the file
    // system, but not the queue.
    const auto read = [response, url = item.url, &files = runtime().files()] {
        if (auto bytes = files.read(url))
            *response = {.outcome = HttpResponse::Outcome::Completed, .body = std::move(*bytes)};
    };
    // Each handler may pause or empty the queue and so dispose the attempt, which is why it is
    // checked again before the next report.
    const auto report = [this, response, item, attempt = _attempt.get()] {
        if (const auto size = static_cast<double>(response->body.size()); response->succeeded()) {
            item.onOpen();
            if (!attempt->isDisposed())
                item.onProgress(size, size);
        }
        if (!attempt->isDisposed())
            finish(*response);
    };
    runtime().runInBackground(read, _attempt->guard(guard(report)));
}

void DownloadQueue::fetchRemote(const Download& item) {
    const auto onOpen = [item, attempt = _attempt.get()](int status) {
        item.onOpen();
        if (!attempt->isDisposed())
            item.onStatus(status);
    };
    runtime().http().send(_attempt, {.url = item.url, .headers = {{"Cache-Control", "no-cache"}}},
                          {.onOpen = onOpen, .onProgress = item.onProgress, .onFinish = guard(&DownloadQueue::finish)});
}

void DownloadQueue::finish(const HttpResponse& response) {
    const Download item = std::move(_items.front());
    _items.pop_front();
    // `scheduleNext` does nothing while an attempt is set, so the old one has to go first. The
    // item was moved out above, so its handlers can still be called after its removal.
    disposeAndClear(_attempt);
    // Scheduled first, so that the handler can still pause or empty the queue.
    scheduleNext();
    if (response.succeeded())
        item.onComplete(response.body);
    else
        item.onFail(response);
}

} // namespace velkaro
