// Declarations of the host visualization library VOKTop.
#ifndef VOKTOP_H
#define VOKTOP_H

#if defined(_WIN32)
#  if defined(VOKTOP_BUILD)
#    define VOKTOP_API __declspec(dllexport)
#  else
#    define VOKTOP_API __declspec(dllimport)
#  endif
#else
#  define VOKTOP_API __attribute__((visibility("default")))
#endif

class VOKTOP_API VOKTopObject {
public:
    VOKTopObject();
    virtual ~VOKTopObject();

    // Takes a visualization handle of the Parasolid C layer, null included.
    void SetImpl(void* impl);
    void* GetImpl() const;

protected:
    void* impl_;

private:
    VOKTopObject(const VOKTopObject&);
    VOKTopObject& operator=(const VOKTopObject&);
};

/**
 * @ingroup host
 * The host's visualization data, a value that
 * VOKTParasolidDocument::GetVisualizationData assigns to: it keeps its data
 * after the call, and its own destructor releases it.
 */
class VOKTOP_API VOKTopVisuData {
public:
    /** Empty data. */
    VOKTopVisuData();
    /** A copy of other's data. @param other the data copied. */
    VOKTopVisuData(const VOKTopVisuData& other);
    /** Takes a copy of other's data. @param other the data copied. @return this data. */
    VOKTopVisuData& operator=(const VOKTopVisuData& other);
    /** Releases the data. */
    virtual ~VOKTopVisuData();

    /** @return the host's own payload; null when the data is empty. */
    void* GetPayload() const;

private:
    void* payload_;
};

class VOKTOP_API VOKTopVisuImportResult : public VOKTopObject {
public:
    VOKTopVisuImportResult();
    virtual ~VOKTopVisuImportResult();

    // The data that the handle given with SetImpl carries.
    VOKTopVisuData GetVisualizationData();
};

#endif
