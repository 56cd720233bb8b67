#include "engine/render/TextureCache.h"

#include <malloc.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Director.h"

namespace engine {

// Decodes the files addImageAsync asks for, in the order asked. Only plain
// data (paths, pixel vectors) crosses threads; textures are made on the
// main thread, since their reference counts are not atomic.
struct TextureCache::Worker {
  struct Job {
    std::string path;      // the game path: cache key and callback identity
    std::string fullPath;  // resolved on the main thread (FileUtils is not thread-safe)
    std::function<void(Texture*)> callback;
  };

  virtual ~Worker() = default;
  virtual void push(Job job) = 0;
  virtual void waitUntilIdle() = 0;

  // Main thread: the decoded file into the cache, then the callback.
  static void complete(Job& job, DecodedImage& image) {
    Texture* texture = TextureCache::getInstance()->adoptDecoded(job.path, image);
    if (job.callback) job.callback(texture);
  }
};

namespace {

using Job = TextureCache::Worker::Job;

// One long-lived thread.
struct ThreadWorker : TextureCache::Worker {
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Job> jobs;
  bool busy = false;
  std::thread thread{[this] { run(); }};

  // Lives as long as the process: the thread never stops.
  ~ThreadWorker() override { thread.detach(); }

  void push(Job job) override {
    std::lock_guard<std::mutex> lock(mutex);
    jobs.push_back(std::move(job));
    wake.notify_one();
  }

  void waitUntilIdle() override {
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
  }

  void run() {
    for (;;) {
      auto job = std::make_shared<Job>();
      {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [this] { return !jobs.empty(); });
        *job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
      }
      auto image = std::make_shared<DecodedImage>(decodeImageFile(job->fullPath));
      // Everything is moved along, so the callback (and whatever it holds)
      // is destroyed on the main thread, never here.
      Director::getInstance()->performInMainThread(
          [job = std::move(job), image = std::move(image)] { complete(*job, *image); });
      {
        std::lock_guard<std::mutex> lock(mutex);
        busy = false;
        if (jobs.empty()) idle.notify_all();
      }
    }
  }
};

// The main thread itself, when its loop calls decodePending, for platforms
// without threads (a browser page).
struct MainThreadWorker : TextureCache::Worker {
  std::deque<Job> jobs;

  void push(Job job) override { jobs.push_back(std::move(job)); }

  // Completions are posted, as the thread posts them.
  void decodeOne() {
    auto job = std::make_shared<Job>(std::move(jobs.front()));
    jobs.pop_front();
    auto image = std::make_shared<DecodedImage>(decodeImageFile(job->fullPath));
    Director::getInstance()->performInMainThread([job, image] { complete(*job, *image); });
  }

  void decodeFor(double seconds) {
    auto started = std::chrono::steady_clock::now();
    do {
      if (jobs.empty()) return;
      decodeOne();
    } while (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() < seconds);
  }

  void waitUntilIdle() override {
    while (!jobs.empty()) decodeOne();
  }
};

}  // namespace

TextureCache* TextureCache::getInstance() {
  // Lives for the whole process, like the director: its worker never stops.
  static TextureCache* instance = new TextureCache();
  return instance;
}

TextureCache::TextureCache() {
#ifdef __GLIBC__
  // glibc raises its mmap threshold to the size of each large block freed,
  // so once a decoded picture has been freed the next ones are carved from
  // the heap of the thread that decodes them, which keeps their pages when
  // they die. A fixed threshold gives each large picture pages of its own,
  // returned with it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

TextureCache::~TextureCache() = default;

void TextureCache::decodeOnMainThread(bool onMainThread) { onMainThread_ = onMainThread; }

void TextureCache::decodePending(double seconds) {
  if (mainThreadWorker_) static_cast<MainThreadWorker&>(*mainThreadWorker_).decodeFor(seconds);
}

Texture* TextureCache::adoptDecoded(const std::string& path, DecodedImage& image) {
  // A sync load (or another async one) may have cached the same path meanwhile.
  if (Texture* cached = getTextureForKey(path)) return cached;
  if (!image.ok()) {
    logError("TextureCache: cannot decode '%s': %s", path.c_str(), image.error.c_str());
    return nullptr;
  }
  RefPtr<Texture> texture = Texture::createWithPixels(image.width, image.height, std::move(image.rgba), path);
  if (!texture) {
    logError("TextureCache: cannot decode '%s': empty picture", path.c_str());
    return nullptr;
  }
  textures_[path] = texture;
  return texture.get();
}

Texture* TextureCache::addImage(const std::string& path) {
  if (Texture* cached = getTextureForKey(path)) return cached;
  std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) {
    logError("TextureCache: cannot load '%s': file not found", path.c_str());
    return nullptr;
  }
  DecodedImage image = decodeImageFile(fullPath);
  return adoptDecoded(path, image);
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> callback) {
  Director* director = Director::getInstance();
  if (Texture* cached = getTextureForKey(path)) {
    RefPtr<Texture> keep(cached);
    director->performInMainThread([keep, callback] {
      if (callback) callback(keep.get());
    });
    return;
  }
  std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
  if (fullPath.empty()) {
    director->performInMainThread([path, callback] {
      logError("TextureCache: cannot load '%s': file not found", path.c_str());
      if (callback) callback(nullptr);
    });
    return;
  }
  std::unique_ptr<Worker>& worker = onMainThread_ ? mainThreadWorker_ : threadWorker_;
  if (!worker) {
    if (onMainThread_)
      worker = std::make_unique<MainThreadWorker>();
    else
      worker = std::make_unique<ThreadWorker>();
  }
  worker->push(Worker::Job{path, fullPath, std::move(callback)});
}

Texture* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(Texture* texture, const std::string& key) {
  if (!texture) return;
  textures_[key] = texture;
}

void TextureCache::removeTextureForKey(const std::string& key) { textures_.erase(key); }

void TextureCache::removeAllTextures() { textures_.clear(); }

size_t TextureCache::removeUnusedTextures(const std::string& prefix) {
  size_t dropped = 0;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->first.compare(0, prefix.size(), prefix) == 0 && it->second->getReferenceCount() == 1) {
      it = textures_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
#ifdef __GLIBC__
  // What still lay in the decoding thread's heap (small pictures, the
  // decoder's leftovers) keeps its freed pages; give them back.
  if (dropped > 0) malloc_trim(0);
#endif
  return dropped;
}

void TextureCache::waitForPendingLoads() {
  if (threadWorker_) threadWorker_->waitUntilIdle();
  if (mainThreadWorker_) mainThreadWorker_->waitUntilIdle();
}

}  // namespace engine
