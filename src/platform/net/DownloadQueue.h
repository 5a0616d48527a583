#pragma once

#include "platform/core/Object.h"
#include "platform/net/Http.h"

#include <deque>

namespace velkaro {

/// One download: an http or https address, or a URL in one of the two file roots.
struct Download {
    std::string url;
    /// The queue has turned to this item; nothing may ever answer.
    Callback<> onStart;
    Callback<> onOpen;
    /// Remote items only.
    Callback<int> onStatus;
    /// The bytes so far, and the total or 0 when that is unknown.
    Callback<double, double> onProgress;
    Callback<const std::string&> onComplete;
    /// Also for a status of 400 or above, whose body the response holds.
    Callback<const HttpResponse&> onFail;
};

/// Downloads one item at a time, in order, bypassing HTTP caches. A failure does not stop it. It begins paused, and
/// nothing is reported inside `append` or `resume`.
class DownloadQueue final : public Object {
public:
    /// `onComplete` runs each time the last item has ended.
    explicit DownloadQueue(Callback<> onComplete = {}, Callback<> onCancel = {});

    void append(Download item);
    /// Interrupts the current item, which starts anew on `resume`.
    void pause();
    void resume();
    /// Drops every item, silently.
    void empty();
    /// Drops every item, and reports the cancellation if there was any.
    void abort();

    bool isPaused() const { return _paused; }
    /// The items that have not ended, the current one included.
    int itemCount() const;

private:
    void onDispose() override;
    void scheduleNext();
    void startNext();
    void readLocal(const Download& item);
    void fetchRemote(const Download& item);
    void finish(const HttpResponse& response);

    std::deque<Download> _items;
    /// Owns the callbacks of the current attempt, so that disposing it silences them.
    Ref<Object> _attempt;
    Callback<> _onComplete;
    Callback<> _onCancel;
    bool _paused = true;
};

} // namespace velkaro
